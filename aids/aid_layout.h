#pragma once
// Where the aids draw on a battlefield (800 x 480): clear of the game's own controls, so a
// press on an aid never lands on an entity.
#include "common/layout.h"
#include "runtime/geometry.h"

namespace aids::layout {

// The speed control in the HUD row: three cells "1x", "2x", "3x".
inline constexpr double kSpeedX = 528, kSpeedY = 4, kSpeedCellW = 30, kSpeedCellH = 20;
inline constexpr tr::Box kSpeedBox{kSpeedX, kSpeedY, kSpeedX + 3 * kSpeedCellW,
                                   kSpeedY + kSpeedCellH};

// The targeting control, in the gap between the upgrade and sell buttons (48 wide each).
inline constexpr tr::Box kTargetingBox{game::layout::kUpgradeX + 27, game::layout::kUpgradeY - 22,
                                       game::layout::kSellX - 27, game::layout::kUpgradeY + 22};

// Tooltips keep this far from the screen's edges.
inline constexpr double kScreenMargin = 4;

}  // namespace aids::layout
