#include "combat/combat_kinds.h"

#include "runtime/world.h"

namespace game {

void registerCombatKinds(tr::World& world) {
    world.defineFamily("enemy_parent");
    registerShotKinds(world);
    registerSceneryKinds(world);
    placeScenery(world);
}

}  // namespace game
