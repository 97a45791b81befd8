#include "enemies/enemies_kinds.h"
#include "enemies/android.h"
#include "enemies/debris.h"
#include "runtime/world.h"

namespace game {

void registerEnemyKinds(tr::World& world) {
    registerAndroidKinds(world);
    registerDebrisKinds(world);
}

}  // namespace game
