#pragma once
// Keys for the build bar and the selected turret: 1 to 6 act as the six build buttons (the
// preview then follows the pointer and a click places it), U upgrades and S sells the selected
// turret, Escape cancels a preview or else drops the selection, P presses the pause control, Q
// and E step through the build bar's kinds. Each key runs the player action its control runs
// (turrets/actions.h), with the control's checks: shown, gold, a turret under the pointer.
#include "runtime/world/frame_hooks.h"

namespace aids {

class Hotkeys final : public tr::FrameHooks {
  public:
    void beforeFrame(tr::World& world, tr::InputFrame& in) override;
};

// Turns the selected turret to its next target choice (the T key and the targeting control).
void cycleTargeting(tr::World& world);

}  // namespace aids
