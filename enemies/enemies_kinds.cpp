#include "game/game.h"

namespace game {

void registerEnemyKinds(tr::World& /*world*/) {}

}  // namespace game
