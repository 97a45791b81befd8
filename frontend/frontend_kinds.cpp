#include "frontend/frontend_kinds.h"
#include "common/layers.h"
#include "common/screens.h"
#include "frontend/logo.h"
#include "frontend/title.h"
#include "runtime/world.h"

namespace game {

void registerFrontendKinds(tr::World& world) {
    world.defineKind<Title>("objTitle", {.layer = layer::kMenu});
    world.defineKind<TitleBackdrop>("title_backdrop",
                                    {.sprite = "spr_bg_title", .layer = layer::kGround});
    world.defineKind<Logo>("objLogo", {.sprite = "spr_logo", .layer = layer::kMenu});
    // The title controller first: its start-up prepares what the others rely on.
    world.screens().add(
        {kTitleScreen, {{"objTitle", 0, 0}, {"title_backdrop", 0, 0}, {"objLogo", 400, 110}}});
}

}  // namespace game
