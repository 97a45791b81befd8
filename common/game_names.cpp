/*
 * Resolves shared names into one object per world, through a step registered with that world.
 */
#include "common/game_names.h"

#include <memory>

#include "common/kind_names.h"
#include "runtime/world/world.h"

namespace game {

void GameNames::resolve(const tr::KindRegistry& kinds) {
    controller = kinds.resolve(family::kController);
    turrets = kinds.resolve(family::kTurrets);
    enemies = kinds.resolve(family::kEnemies);
    roadMarkers = kinds.resolve(family::kRoadMarkers);
    controls = kinds.resolve(family::kControls);
    nextWave = kinds.resolve(kind_name::kNextWave);
    upgrade = kinds.resolve(kind_name::kUpgrade);
    sell = kinds.resolve(kind_name::kSell);
}

// The reference is returned before the step has filled it, so a kind may store it while being
// declared but should read the selectors only after loading.
const GameNames& declareGameNames(tr::World& world) {
    // Owned by the step, which the world keeps for its whole life.
    auto names = std::make_shared<GameNames>();
    world.addAfterLoadStep([names](tr::World& w) { names->resolve(w.kinds()); });
    return *names;
}

}  // namespace game
