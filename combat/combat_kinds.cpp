#include "game/game.h"

namespace game {

void registerCombatKinds(tr::World& /*world*/) {}

}  // namespace game
