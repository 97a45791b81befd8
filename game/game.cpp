#include "game/game.h"

#include "aids/player_aids.h"
#include "combat/combat_kinds.h"
#include "common/game_names.h"
#include "common/game_wide_values.h"
#include "common/screens.h"
#include "effects/effects_kinds.h"
#include "enemies/enemies_kinds.h"
#include "frontend/frontend_kinds.h"
#include "match/match_kinds.h"
#include "profile/profile_kinds.h"
#include "turrets/turrets_kinds.h"

namespace game {

namespace {

// The game's kinds, screens and values; the names they share become ids in the world's
// after-load step.
const GameNames& registerKinds(tr::World& world) {
    for (const auto& name : gameWideValues()) world.globals().declare(name, 0);
    const GameNames& names = declareGameNames(world);
    // Order matters only for screens: each subsystem appends its entities to a screen's list,
    // and the match controller must stand first on a battlefield.
    registerFrontendKinds(world);
    registerMatchKinds(world, names);
    placeBattlefieldToggles(world);
    registerEnemyKinds(world);
    registerEffectKinds(world);
    registerCombatKinds(world);
    registerTurretKinds(world, names);
    registerProfileKinds(world);
    world.setFirstScreen(kTitleScreen);
    return names;
}

}  // namespace

void registerGameWithoutAids(tr::World& world) {
    registerKinds(world);
}

void registerGame(tr::World& world) {
    const GameNames& names = registerKinds(world);
    // The player's aids ride on the frame beside the entities; the game's handlers never see them.
    aids::installPlayerAids(world, names);
}

}  // namespace game
