#pragma once
// The whole game as the runtime sees it: kinds, families, roads, screens, game-wide values.
#include "runtime/world.h"

namespace game {

// Declares everything the game is made of and sets the first screen.
void registerGame(tr::World& world);

}  // namespace game
