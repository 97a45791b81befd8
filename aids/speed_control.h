#pragma once
// Game speed 1x, 2x or 3x: the window then runs that many whole game frames per refresh, so
// every frame is the same frame at any speed. Chosen with the F key or the control in the HUD
// row; every match starts at 1x.
#include <string>

#include "aids/press_catcher.h"
#include "match_state/match_controller.h"
#include "runtime/world/frame_hooks.h"

namespace aids {

class SpeedControl final : public tr::FrameHooks {
  public:
    static constexpr int kFastest = 3;

    explicit SpeedControl(const game::GameNames& names) : names_(names) {}

    int speed() const { return speed_; }

    void beforeFrame(tr::World& world, tr::InputFrame& in) override;     // F, a press on a cell
    void afterLayer(tr::World& world, tr::Draw& d, int layer) override;  // the control
    void drawOver(tr::World& world, tr::Draw& d) override;  // its tooltip while hovered
    void afterFrame(tr::World& world) override;             // a new match starts at 1x

  private:
    void set(tr::World& world, int speed);
    // Back to 1x whenever another screen has opened.
    void followScreen(tr::World& world);

    int speed_ = 1;
    std::string screen_;
    PressCatcher press_;
    const game::GameNames& names_;
};

}  // namespace aids
