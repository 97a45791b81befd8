#pragma once
// The four battlefield screens: the controller first, the ground with the road painted in, the
// invisible markers that keep turrets off the road, and the next-wave button.
#include <vector>

#include "common/game_names.h"
#include "runtime/world/road.h"
#include "runtime/world/screen.h"

namespace tr {
class World;
}

namespace game {

// Greatest distance between two markers along the road: the marker's box is 32 pixels wide,
// so markers at most 24 apart overlap and leave no point of the road uncovered.
inline constexpr double kMarkerSpacing = 24;

// Marker positions along a road: every corner, and points at most kMarkerSpacing apart on
// every leg.
std::vector<tr::RoadPoint> markerPoints(const tr::Road& road);

// Registers the roads, the ground and marker kinds and the battlefield screens' entries.
void registerBattlefields(tr::World& world, const GameNames& names);

}  // namespace game
