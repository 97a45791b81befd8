#pragma once
// Where the controls stand on every battlefield (800 x 480), so the subsystems that place them
// and the art that frames them agree.
namespace game::layout {

// The entry point where waves and tanks are created (they then take the road's first point).
inline constexpr double kEntryX = 0, kEntryY = 88;
// The controller's own position: aircraft enter one pixel right of it, so just off the left edge.
inline constexpr double kControllerX = -40, kControllerY = 0;

// Build bar: six 64 x 64 buttons (origin top-left) along the bottom edge. The first stands
// far enough in that its "$" caption (from x - 7) keeps clear of the screen's edge; the last
// ends before the upgrade button's box (from 416).
inline constexpr double kBuildBarX = 11, kBuildBarY = 412, kBuildBarStep = 68;
// Upgrade and sell (48 x 48, origin at the centre), right of the build bar, far enough apart
// that their captions (from x - 22) stay clear of each other up to five characters ("$6996",
// an ultimatron's refund at level 5).
inline constexpr double kUpgradeX = 440, kUpgradeY = 448;
inline constexpr double kSellX = 518, kSellY = 448;
// Touch shop toggle (phones only), between sell and the next-wave button; the shop it opens
// 100 pixels above stands clear of the upgrade and sell captions.
inline constexpr double kBuyX = 606, kBuyY = 424;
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
