/*
 * Defines the android with its wings, the raiders and both groups of wrecks in the world it is
 * given.
 */
#include "enemies/enemies_kinds.h"
#include "enemies/android.h"
#include "enemies/debris.h"
#include "enemies/raid.h"
#include "runtime/world/world.h"

namespace game {

void registerEnemyKinds(tr::World& world) {
    registerAndroidKinds(world);
    registerRaidKinds(world);
    registerDebrisKinds(world);
    registerRaidDebrisKinds(world);
}

}  // namespace game
