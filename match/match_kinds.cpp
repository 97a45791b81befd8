#include "game/game.h"

namespace game {

void registerMatchKinds(tr::World& /*world*/) {}

}  // namespace game
