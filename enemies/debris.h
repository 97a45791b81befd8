#pragma once
// The wrecks enemies leave behind.
#include "runtime/world/world.h"

namespace game {

// `android_e`: the android's (and the boss tank's) wreck.
void registerDebrisKinds(tr::World& world);
// `aircraft_e`, `hand_e` and `stealthplane_e`: the other raiders' wrecks.
void registerRaidDebrisKinds(tr::World& world);

}  // namespace game
