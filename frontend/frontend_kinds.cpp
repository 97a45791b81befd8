/*
 * Defines the title screen's kinds and fills that screen with its controller, backdrop, logo, menu
 * and toggles, then has the loading screen register itself. The battlefields' toggles are a
 * separate call, because they must follow entries that are added elsewhere.
 */
#include "frontend/frontend_kinds.h"

#include "common/layers.h"
#include "common/layout.h"
#include "common/screens.h"
#include "frontend/loading_screen.h"
#include "frontend/logo.h"
#include "frontend/menu_button.h"
#include "frontend/title.h"
#include "frontend/title_layout.h"
#include "frontend/toggles.h"
#include "runtime/world/world.h"

namespace game {

namespace {

// The main menu and the difficulty menu overlap on purpose: Campaign and Easy both stand at y =
// 214, Arcade and Medium at 268. Each button's shown rule decides which of the two is seen. Back
// uses row 4, at 214 + 4 * 54 = 430, clear of both menus.
void placeTitleMenu(tr::World& world) {
    namespace lo = title_layout;
    world.screens().add({kTitleScreen,
                         {{"objCampaign", lo::kColumnX, lo::row(0)},
                          {"objArcade", lo::kColumnX, lo::row(1)},
                          {"objAchievementsBT", lo::kColumnX, lo::row(2)},
                          {"objEasyBT", lo::kColumnX, lo::row(0)},
                          {"objMedium", lo::kColumnX, lo::row(1)},
                          {"objHard", lo::kColumnX, lo::row(2)},
                          {"objExtreme", lo::kColumnX, lo::row(3)},
                          {"objBack", lo::kColumnX, lo::kBackY},
                          {"objOptions", lo::kOptionsX, lo::kOptionsY},
                          {"objMoreGames", lo::kMoreGamesX, lo::kMoreGamesY},
                          {"objGameCenter", lo::kGameCenterX, lo::kGameCenterY}}});
    placeToggles(world, kTitleScreen, lo::kTogglesX, lo::kTogglesY);
}

}  // namespace

void registerFrontendKinds(tr::World& world) {
    world.defineKind<Title>("objTitle", {.layer = layer::kMenu});
    world.defineKind<TitleBackdrop>("title_backdrop",
                                    {.sprite = "spr_bg_title", .layer = layer::kGround});
    world.defineKind<Logo>("objLogo", {.sprite = "spr_logo", .layer = layer::kMenu});
    registerMenuButtons(world);
    registerToggles(world);
    // The title controller first: its start-up prepares what the others rely on.
    world.screens().add(
        {kTitleScreen, {{"objTitle", 0, 0}, {"title_backdrop", 0, 0}, {"objLogo", 400, 110}}});
    placeTitleMenu(world);
    registerLoadingScreen(world);
}

void placeBattlefieldToggles(tr::World& world) {
    // placeToggles takes only the sound toggle's x and derives the other, so this keeps the
    // layout's own graphics position in agreement.
    static_assert(layout::kGfxX == layout::kMuteX + kToggleStep);
    for (const char* screen : kBattlefields)
        placeToggles(world, screen, layout::kMuteX, layout::kTogglesY);
}

}  // namespace game
