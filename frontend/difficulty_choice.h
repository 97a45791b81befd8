#pragma once
// The difficulty the player chose last, as the four game-wide flags hold it.
#include "match/difficulty.h"

namespace tr {
class Globals;
}

namespace game {

// Leaves exactly this difficulty's flag at 1 and the other three at 0.
void chooseDifficulty(tr::Globals& g, Difficulty d);

// The battlefield the flags name: easy's, else medium's, hard's, extreme's, whichever flag is
// 1 first in that order; nullptr when none is.
const char* chosenBattlefield(const tr::Globals& g);

}  // namespace game
