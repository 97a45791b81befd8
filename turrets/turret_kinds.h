#pragma once
// The six turret kinds: one row of differences per kind, read by the one turret class.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/kind_names.h"
#include "turrets/turret_rules.h"

namespace game {

// Which of the turret's own values a shot hands to its projectile, besides speed and damage.
enum HandedFields : unsigned {
    kHandsNothing = 0,
    kHandsFreeze = 1u << 0,    // freeze and freezeFrames
    kHandsOvertime = 1u << 1,  // poison
    kHandsStun = 1u << 2,      // stunFrames
};

// Groups of kinds whose contact marks a preview blocked, and that a preview must be off before
// it can be placed (blockingContactNames gives their kind and family names):
//   turrets   the other turrets (turret_parent), by their hit box,
//   road      the road markers (path_marker), by their hit box,
//   scenery   what fills space: rock and tree,
//   controls  the family btn_parent (build bar, touch shop, upgrade, sell) and the next-wave
//             button.
// So every kind keeps clear of turrets, road and controls, and the four cheaper cannons of the
// scenery too; the teleporter and the ultimatron may stand on a rock or a tree.
enum BlockingGroup : unsigned {
    kBlockTurrets = 1u << 0,
    kBlockRoad = 1u << 1,
    kBlockScenery = 1u << 2,
    kBlockControls = 1u << 3,
};

// One turret kind's differences from the others.
struct TurretKind {
    const char* kind;          // kind name
    const char* name;          // display name
    double shotSpeed;          // speed of its shots
    TurretStats start;         // level 1 values
    const char* projectile;    // kind of its shots
    unsigned handed;           // HandedFields bits
    const char* idleSprite;    // also the preview's look
    const char* attackSprite;  // shown from a shot to the end of its animation
    const char* baseSprite;    // drawn under a placed turret
    double placementSize;      // side of the square centred on it that must be clear
    const char* placeSound;    // nullptr: placed silently
    const char* useFlag;       // game-wide flag set on placement; nullptr: none
    unsigned blocking;         // BlockingGroup bits
};

// The four cheaper cannons.
inline constexpr unsigned kBlockedByAll =
    kBlockControls | kBlockRoad | kBlockScenery | kBlockTurrets;
// The teleporter and the ultimatron.
inline constexpr unsigned kBlockedByAllButScenery = kBlockControls | kBlockRoad | kBlockTurrets;

// clang-format off
inline constexpr std::array<TurretKind, 6> kTurretKinds{{
    //                                  minDamage spread range rate freeze freezeFrames stunFrames poison price
    {"piercing_cannon", "Piercing Cannon", 7.5, {12,  5,   130, 0.4,  0,    0,   0,  0,  100}, "piercing", kHandsNothing,
     "spr_redturret", "spr_redturret_atk", "spr_piercing_cannon_b", 32, "snd_drill", "redturretach", kBlockedByAll},
    {"freezing_cannon", "Freezing Cannon", 6,   {3,   5,   130, 0.8,  0.8,  90,  0,  0,  100}, "freezing", kHandsFreeze,
     "spr_blueturret", "spr_blueturret_atk", "spr_freezing_cannon_b", 32, "snd_drill", "blueturretach", kBlockedByAll},
    {"posion_cannon",   "Posion Cannon",   9,   {3,   4,   145, 0.5,  0,    0,   0,  35, 150}, "posion", kHandsOvertime,
     "spr_greenturret", "spr_greenturret_atk", "spr_posion_cannon_b", 32, "snd_drill", "greenturretach", kBlockedByAll},
    {"stuning_cannon",  "Electrocannon",   12,  {7,   12,  135, 0.4,  0,    0,   90, 0,  200}, "stun", kHandsStun,
     "spr_purpleturret", "spr_purpleturret_atk", "spr_freezing_cannon_b", 32, "snd_drill", "stunturretach",
     kBlockedByAll},
    {"teleporter",      "Teleporter",      15,  {15,  35,  90,  0.65, 0,    0,   0,  0,  1200}, "teleport", kHandsNothing,
     "spr_teleporter", "spr_teleporter_atk", "spr_piercing_cannon_b", 32, nullptr, nullptr,
     kBlockedByAllButScenery},
    {"ultimatron",      "Ultimatron",      10,  {650, 150, 90,  0.4,  0.75, 300, 0,  0,  5000}, "ultimate", kHandsFreeze,
     "spr_ultimate", "spr_ultimate_atk", "spr_ultimate_b", 96, nullptr, nullptr,
     kBlockedByAllButScenery},
}};
// clang-format on

// The row of a turret kind by its name, for the tables that refer to one; a name without a row
// does not compile.
consteval const TurretKind* turretKind(std::string_view kind) {
    for (const auto& k : kTurretKinds)
        if (kind == k.kind) return &k;
    throw "no turret kind of this name";
}

// The row of a turret kind by its name, or nullptr.
const TurretKind* findTurretKind(const std::string& kind);

// The contact names for a kind's blocking groups. `exists` tells whether a kind or family name is
// declared, so that kinds another part of the game has not declared are left out.
template <class Exists>
std::vector<std::string> blockingContactNames(unsigned blocking, Exists&& exists) {
    std::vector<std::string> wanted;
    if (blocking & kBlockTurrets) wanted.push_back(family::kTurrets);
    if (blocking & kBlockRoad) wanted.push_back(family::kRoadMarkers);
    if (blocking & kBlockScenery) wanted.insert(wanted.end(), {kind_name::kRock, kind_name::kTree});
    if (blocking & kBlockControls)
        wanted.insert(wanted.end(), {family::kControls, kind_name::kNextWave});
    std::vector<std::string> names;
    for (auto& n : wanted)
        if (exists(n)) names.push_back(n);
    return names;
}

}  // namespace game
