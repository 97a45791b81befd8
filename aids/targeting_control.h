#pragma once
// The selected turret's target choice, shown and switched by a small control between the
// upgrade and sell buttons (or the T key): nearest, first on the road, strongest, last on the
// road.
#include "aids/press_catcher.h"
#include "aids/touch_shop_area.h"
#include "match_state/match_controller.h"
#include "runtime/world/frame_hooks.h"

namespace aids {

class TargetingControl final : public tr::FrameHooks {
  public:
    explicit TargetingControl(const game::GameNames& names) : names_(names) {}
    void resolveNames(tr::World& world) override { shopArea_.resolve(world); }
    void beforeFrame(tr::World& world, tr::InputFrame& in) override;     // a press on it
    void afterLayer(tr::World& world, tr::Draw& d, int layer) override;  // the control
    void drawOver(tr::World& world, tr::Draw& d) override;               // its tooltip

  private:
    PressCatcher press_;
    const game::GameNames& names_;
    TouchShopArea shopArea_;
};

// What a target choice means, for the tooltips ("first on the road").
const char* targetChoiceText(const char* choiceName);

}  // namespace aids
