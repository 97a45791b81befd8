#pragma once
// Where the game's shared names become ids: the families and kinds that several folders look
// for, found by the world's after-load step (once every kind is declared, and again after each
// load) rather than at first use. Only names are kept here: the entities themselves are looked
// for through these ids each time, since a screen or a load makes them anew.
#include "runtime/world/kind.h"

namespace tr {
class World;
}

namespace game {

struct GameNames {
    tr::Selector controller;  // the match controller of a battlefield
    tr::Selector turrets, enemies, roadMarkers, controls;
    tr::Selector nextWave, upgrade, sell;

    // Looks every name up; a name this world does not declare stays invalid.
    void resolve(const tr::KindRegistry& kinds);
};

// The world's names, which its after-load step fills: kinds built with them may keep the
// reference, which lasts as long as the world.
const GameNames& declareGameNames(tr::World& world);

}  // namespace game
