#include "enemies/android.h"
#include "game/game.h"

namespace game {

void registerEnemyKinds(tr::World& world) {
    registerAndroidKinds(world);
}

}  // namespace game
