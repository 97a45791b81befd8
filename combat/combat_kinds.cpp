#include "combat/combat_kinds.h"

#include "game/game.h"

namespace game {

void registerCombatKinds(tr::World& world) {
    world.defineFamily("enemy_parent");
    registerNumberKinds(world);
    registerFadingMarkKinds(world);
    registerFlashKinds(world);
    registerExplosionKinds(world);
    registerShotKinds(world);
    registerSceneryKinds(world);
    placeScenery(world);
}

}  // namespace game
