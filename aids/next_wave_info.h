#pragma once
// The next-wave button explains itself: hovered, it grows and shows what the next wave holds
// (its number, its androids and their hit points) and the seconds until it comes; while an
// early call would be refused (androids of this wave are still to come) it looks dimmed. The
// HUD's wave line, pointed at, tells what its countdown counts down to and how to call early.
#include "aids/kind_roles.h"
#include "aids/touch_shop_area.h"
#include "match_state/match_controller.h"
#include "runtime/world/frame_hooks.h"

namespace game {
class Controller;
}

namespace aids {

class NextWaveInfo final : public tr::FrameHooks {
  public:
    explicit NextWaveInfo(const game::GameNames& names) : names_(names) {}
    void resolveNames(tr::World& world) override;
    void afterEntityDraw(tr::World& world, const tr::Entity& e, tr::DrawList& ops,
                         std::size_t first) override;
    void drawOver(tr::World& world, tr::Draw& d) override;

  private:
    static void drawWaveLineTooltip(const game::Controller& c, tr::Draw& d);

    const game::GameNames& names_;
    KindRoles roles_;
    TouchShopArea shopArea_;
};

}  // namespace aids
