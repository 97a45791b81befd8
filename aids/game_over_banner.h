#pragma once
// Losing shows: from the frame the last life is gone until the game restarts at its title (the
// game's own 30 frames, which run on as ever), a "Game over" banner with the wave reached lies
// across the battlefield, over the controls and under the HUD, the toasts and the tooltips.
#include "match_state/match_controller.h"
#include "runtime/world/frame_hooks.h"
#include "runtime/world/globals.h"

namespace aids {

class GameOverBanner final : public tr::FrameHooks {
  public:
    explicit GameOverBanner(const game::GameNames& names) : names_(names) {}
    void resolveNames(tr::World& world) override;
    void afterLayer(tr::World& world, tr::Draw& d, int layer) override;

  private:
    const game::GameNames& names_;
    tr::Globals::Slot lives_{};
};

}  // namespace aids
