#include "game/game.h"

namespace game {

void registerTurretKinds(tr::World& /*world*/) {}

}  // namespace game
