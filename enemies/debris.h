#pragma once
// The wrecks enemies leave behind.
#include "runtime/world.h"

namespace game {

// `android_e`: the android's (and the boss tank's) wreck.
void registerDebrisKinds(tr::World& world);

}  // namespace game
