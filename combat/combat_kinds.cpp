/*
 * Declares the enemy family, which shots name as contact target, then shots and scenery.
 */
#include "combat/combat_kinds.h"

#include "common/kind_names.h"
#include "runtime/world/world.h"

namespace game {

void registerCombatKinds(tr::World& world) {
    world.defineFamily(family::kEnemies);
    registerShotKinds(world);
    registerSceneryKinds(world);
    placeScenery(world);
}

}  // namespace game
