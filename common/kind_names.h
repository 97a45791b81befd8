#pragma once
// The family and kind names that more than one folder refers to, written once. They are the
// game's own names (dumps, runner scripts and saved games use them), so they never change.
namespace game::family {

inline constexpr const char* kTurrets = "turret_parent";  // every turret, previews included
inline constexpr const char* kControls = "btn_parent";    // controls a press keeps the selection on
inline constexpr const char* kEnemies = "enemy_parent";   // androids and raiders
inline constexpr const char* kRoadMarkers = "path_marker";  // also the road marker's kind
inline constexpr const char* kController = "controller";    // the match controller of a battlefield

}  // namespace game::family

namespace game::kind_name {

inline constexpr const char* kNextWave = "btn_nextwave";
inline constexpr const char* kUpgrade = "upgrade";
inline constexpr const char* kSell = "sell";
inline constexpr const char* kRefusal = "not";
inline constexpr const char* kRock = "rock";
inline constexpr const char* kTree = "tree";

}  // namespace game::kind_name
