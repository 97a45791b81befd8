#include "common/game_wide_values.h"
#include "common/kind_names.h"
#include "common/kind_per_row.h"
#include "common/layers.h"
#include "common/layout.h"
#include "match/difficulty.h"
#include "match/match_menu.h"
#include "profile/profile.h"
#include "runtime/world/world.h"

namespace game {

void registerMatchMenu(tr::World& world) {
    // Members of btn_parent, like the build controls: a press on one keeps the turret
    // selection (so a save holds it), and no turret can be set down on one.
    world.defineKind<ReturnToMenuButton>(
        "btn_menu",
        {.families = {family::kControls}, .sprite = "spr_btn_menu", .layer = layer::kControls});
    defineKindPerRow<MatchMenuControl>(
        world, kMatchMenuControls, [](const MatchMenuControlKind& k) {
            return tr::KindSetup{
                .families = {family::kControls}, .sprite = k.sprite, .layer = layer::kControls};
        });

    for (const DifficultyRow& row : difficulties()) {
        tr::ScreenDef screen{row.screen, {}};
        for (const MatchMenuControlKind& k : kMatchMenuControls)
            screen.entries.push_back({k.kind, k.x, layout::kMenuRowY});
        screen.entries.push_back({"btn_menu", layout::kMenuX, layout::kMenuRowY});
        world.screens().add(std::move(screen));
    }

    // A load puts back the match, not what outlives it: the profile's mirrors must always
    // equal the profile file (a load must never lower a record or take back an achievement),
    // and the sprite font and the device's touch-shop flag belong to this run of the game.
    profile::keepMirrorsOnLoad(world);
    world.globals().keepOnLoad(nameOf(GameWide::SpriteFont));
    world.globals().keepOnLoad(nameOf(GameWide::ShopOpen));
}

}  // namespace game
