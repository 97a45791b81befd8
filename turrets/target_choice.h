#pragma once
// The player's choice of which enemy a turret aims at. Nearest is the turrets' own way and
// every turret's start; the others pick, every frame, the best enemy within range.
#include <array>
#include <string_view>

#include "runtime/world/kind.h"

namespace tr {
class Entity;
class World;
}  // namespace tr

namespace game {

enum class TargetChoice { Nearest, First, Strongest, Last };

// The choices in the order the player steps through them, by the names a turret's
// `targeting` field holds.
inline constexpr std::array<const char*, 4> kTargetChoiceNames = {"nearest", "first", "strongest",
                                                                  "last"};

// The choice a `targeting` text names; anything else is Nearest.
TargetChoice targetChoiceNamed(std::string_view name);
const char* targetChoiceName(TargetChoice c);
// The choice after `c`, back to Nearest after the last.
TargetChoice nextTargetChoice(TargetChoice c);

// For the choices other than Nearest: among the enemies of `enemies` within `range` of
// (x, y), the one furthest along the road (First), with the most hit points (Strongest) or
// least far along the road (Last). An enemy off the road counts only when no enemy in range
// is on it; ties go to the earliest created. nullptr when none is in range.
tr::Entity* chooseTarget(tr::World& world, tr::Selector enemies, double x, double y, double range,
                         TargetChoice c);

}  // namespace game
