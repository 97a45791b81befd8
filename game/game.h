#pragma once
// The whole game as the runtime sees it: kinds, families, roads, screens, game-wide values.
#include "runtime/world/world.h"

namespace game {

// Declares everything the game is made of, sets the first screen and hangs on the player aids.
void registerGame(tr::World& world);
// The same without the player aids, for measuring what they cost.
void registerGameWithoutAids(tr::World& world);

}  // namespace game
