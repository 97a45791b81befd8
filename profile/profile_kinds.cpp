#include "game/game.h"

namespace game {

void registerProfileKinds(tr::World& /*world*/) {}

}  // namespace game
