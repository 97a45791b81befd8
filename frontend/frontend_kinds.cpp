#include "frontend/title.h"
#include "game/game.h"
#include "game/layers.h"

namespace game {

void registerFrontendKinds(tr::World& world) {
    world.defineKind<Title>("objTitle", {.layer = layer::kMenu});
    world.screens().add({kTitleScreen, {{"objTitle", 0, 0}}});
}

}  // namespace game
