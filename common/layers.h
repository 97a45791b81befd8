#pragma once
// The order in which kinds draw over one another: lower layers first.
namespace game::layer {

inline constexpr int kGround = -100;  // battlefield ground and the road
inline constexpr int kScorch = -60;   // scorch marks under everything that stands
inline constexpr int kScenery = -50;  // rocks, trees
inline constexpr int kDebris = -20;
inline constexpr int kEnemies = 0;
inline constexpr int kWings = 5;
inline constexpr int kTurrets = 10;
inline constexpr int kProjectiles = 20;
inline constexpr int kEffects = 30;    // flashes, explosions, markers, flakes, numbers
inline constexpr int kWeather = 40;    // mist, the winter wash
inline constexpr int kControls = 60;   // build bar, upgrade and sell, match menu controls
inline constexpr int kPreview = 70;    // a turret that follows the pointer
inline constexpr int kHud = 80;        // the match controller's HUD
inline constexpr int kMenu = 85;       // title screen and its menus
inline constexpr int kPopup = 86;      // panels opened over the menu
inline constexpr int kPopupText = 87;  // what is written on them
inline constexpr int kToasts = 90;
inline constexpr int kOverlay = 95;  // refusal marker and other screen-centre notices

}  // namespace game::layer
