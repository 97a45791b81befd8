#pragma once
// Where things stand on the title screen (800 x 480), so the screen data, the art and the tests
// agree. Menu buttons are 200 x 48 around their centre; the toggles 40 x 40 around theirs.
namespace game::title_layout {

// One column under the logo; the difficulty menu stands where the main menu does.
inline constexpr double kColumnX = 400;
inline constexpr double kFirstRowY = 214, kRowStep = 54;
constexpr double row(int i) {
    return kFirstRowY + kRowStep * i;
}
// Back closes the difficulty menu and the achievements screen, so it sits below the
// achievements panels (which end at y = 370).
inline constexpr double kBackY = row(4);
// Options and More Games have no menu state and stand apart, at the bottom corners.
inline constexpr double kOptionsX = 130, kOptionsY = 430;
inline constexpr double kMoreGamesX = 670, kMoreGamesY = 430;
inline constexpr double kGameCenterX = 670, kGameCenterY = 384;
// Sound and graphics toggles, top right, under the version text and clear of the panels.
inline constexpr double kTogglesX = 730, kTogglesY = 54;
// The credit line, left-aligned along the bottom edge.
inline constexpr double kCreditX = 8, kCreditY = 462;

}  // namespace game::title_layout
