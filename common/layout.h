#pragma once
// Where the controls stand on every battlefield (800 x 480), so the subsystems that place them
// and the art that frames them agree.
namespace game::layout {

// The entry point where waves and tanks are created (they then take the road's first point).
inline constexpr double kEntryX = 0, kEntryY = 88;
// The controller's own position: aircraft enter one pixel right of it, so just off the left edge.
inline constexpr double kControllerX = -40, kControllerY = 0;

// Build bar: six 64 x 64 buttons (origin top-left) along the bottom edge.
inline constexpr double kBuildBarX = 8, kBuildBarY = 412, kBuildBarStep = 68;
// Upgrade and sell (origin at the centre), right of the build bar.
inline constexpr double kUpgradeX = 464, kUpgradeY = 448;
inline constexpr double kSellX = 524, kSellY = 448;
// Touch shop toggle (phones only), centred over the right half of the bottom edge.
inline constexpr double kBuyX = 620, kBuyY = 452;
// Next-wave button.
inline constexpr double kNextWaveX = 740, kNextWaveY = 452;
// Match menu controls along the top-right edge. Their sprites' origin is the bottom centre, so
// they line up with the toggles' centres and the hover captions (10 pixels below the position)
// show under the row, clear of the road.
inline constexpr double kLoadX = 650, kSaveX = 690, kPauseX = 730, kMenuX = 772, kMenuRowY = 38;
// Sound and graphics toggles (40 x 40, origin at the centre), left of the match menu controls
// and right of the HUD's wave line.
inline constexpr double kMuteX = 566, kGfxX = 610, kTogglesY = 22;
// The virtual Space key on medium, hard and extreme: 64 x 64 at (764, 224).
inline constexpr double kVirtualKeyX = 764, kVirtualKeyY = 224, kVirtualKeySize = 64;

}  // namespace game::layout
