#pragma once
// Where the aids draw on a battlefield (800 x 480): clear of the game's own controls, so a
// press on an aid never lands on an entity.
#include "common/layout.h"
#include "runtime/space/geometry.h"

namespace aids::layout {

// The speed control in the HUD row, after the wave line and before the sound toggle: one
// cell showing the speed, a click stepping to the next.
inline constexpr tr::Box kSpeedBox{500, 4, 540, 26};

// The targeting control, in the gap between the upgrade and sell buttons (48 wide each).
inline constexpr tr::Box kTargetingBox{game::layout::kUpgradeX + 27, game::layout::kUpgradeY - 22,
                                       game::layout::kSellX - 27, game::layout::kUpgradeY + 22};

// Tooltips keep this far from the screen's edges.
inline constexpr double kScreenMargin = 4;

}  // namespace aids::layout
