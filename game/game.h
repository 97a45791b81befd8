#pragma once
// The whole game as the runtime sees it: kinds, families, roads, screens, game-wide values.
#include "runtime/world.h"

namespace game {

// Declares everything the game is made of and sets the first screen.
void registerGame(tr::World& world);

// Each subsystem declares its own kinds, roads and screen entries.
void registerFrontendKinds(tr::World& world);
void registerMatchKinds(tr::World& world);
void registerEnemyKinds(tr::World& world);
void registerCombatKinds(tr::World& world);
void registerTurretKinds(tr::World& world);
void registerProfileKinds(tr::World& world);

// The screens of the game.
inline constexpr const char* kTitleScreen = "rm_title2";
inline constexpr const char* kBattlefields[] = {"rm_easy2", "rm_medium2", "rm_hard3",
                                                "rm_extreme3"};

}  // namespace game
