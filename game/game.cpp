#include "game/game.h"

#include "game/globals.h"

namespace game {

void registerGame(tr::World& world) {
    for (const auto& name : gameWideValues()) world.globals().declare(name, 0);
    // Order matters only for screens: each subsystem appends its entities to a screen's list,
    // and the match controller must stand first on a battlefield.
    registerFrontendKinds(world);
    registerMatchKinds(world);
    registerEnemyKinds(world);
    registerCombatKinds(world);
    registerTurretKinds(world);
    registerProfileKinds(world);
    world.setFirstScreen(kTitleScreen);
}

}  // namespace game
