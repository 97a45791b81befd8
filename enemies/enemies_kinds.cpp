#include "enemies/debris.h"
#include "game/game.h"

namespace game {

void registerEnemyKinds(tr::World& world) {
    registerDebrisKinds(world);
}

}  // namespace game
