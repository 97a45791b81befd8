/*
 * Holds the title logo still, on frame 1 under iOS and frame 0 elsewhere.
 */
#include "frontend/logo.h"

#include "runtime/world/world.h"

namespace game {

void Logo::onCreate() {
    animationRate = 0;
    frame = world().device().os() == tr::Os::Ios ? 1 : 0;
}

}  // namespace game
