/*
 * Passes one world to each group of effects in turn, which defines its own kinds there.
 */
#include "effects/effects_kinds.h"

namespace game {

void registerEffectKinds(tr::World& world) {
    registerNumberKinds(world);
    registerFadingMarkKinds(world);
    registerFlashKinds(world);
    registerExplosionKinds(world);
}

}  // namespace game
