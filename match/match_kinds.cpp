/*
 * Gathers the match's registrations into one call, passing the shared names on to the battlefields
 * alone.
 */
#include "match/match_kinds.h"
#include "match/battlefield.h"
#include "match/match_menu.h"
#include "match/next_wave_button.h"
#include "runtime/world/world.h"

namespace game {

void registerMatchKinds(tr::World& world, const GameNames& names) {
    registerNextWaveButton(world);
    registerBattlefields(world, names);
    registerMatchMenu(world);
}

}  // namespace game
