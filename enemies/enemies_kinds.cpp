#include "enemies/android.h"
#include "enemies/debris.h"
#include "game/game.h"

namespace game {

void registerEnemyKinds(tr::World& world) {
    registerAndroidKinds(world);
    registerDebrisKinds(world);
}

}  // namespace game
