#include "game/game.h"
#include "match/battlefield.h"
#include "match/next_wave_button.h"

namespace game {

void registerMatchKinds(tr::World& world) {
    registerNextWaveButton(world);
    registerBattlefields(world);
}

}  // namespace game
