#pragma once
// The achievement an enemy kind grants at its first kill (the raid kinds' Ach1 and Ach2).
#include "enemies/enemy.h"
#include "runtime/world/world.h"

namespace game {

// Called at an enemy's death, right after its removal was asked for, when its traits name an
// achievement; grants it, with its profile key and toast, if not granted yet.
void grantKillAchievement(tr::World& world, const EnemyTraits& traits);

}  // namespace game
