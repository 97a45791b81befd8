/*
 * Registers the turret kinds and their controls with a world, then puts the controls on every
 * battlefield screen. Families are declared first, then one turret kind per table row, then the
 * button kinds, and last the screen entries that name those buttons. The factories hold on to the
 * names by reference, so the GameNames passed in must outlive every turret and button the world
 * creates from them.
 */
#include "turrets/turrets_kinds.h"
#include "common/kind_names.h"
#include "common/kind_per_row.h"
#include "common/layers.h"
#include "common/layout.h"
#include "common/screens.h"
#include "runtime/world/world.h"
#include "turrets/build_controls.h"
#include "turrets/turret.h"
#include "turrets/upgrade_sell.h"

namespace game {

namespace {

void defineTurrets(tr::World& world, const GameNames& names) {
    // Other parts may declare these families too; declaring one again is harmless, and it lets
    // the placement test and the targeting name them before any of their kinds exists.
    world.defineFamily(family::kTurrets);
    world.defineFamily(family::kRoadMarkers);
    world.defineFamily(family::kEnemies);
    world.defineFamily(family::kControls);
    // This is asked while the turrets are being defined, so rock, tree and the next-wave button
    // block a preview only if they are declared by then. The families declared above resolve in
    // any case.
    auto exists = [&world](const std::string& n) { return world.kinds().resolve(n).valid(); };
    // `k` refers to a row of the static table, so the factory may capture it by reference and use
    // it long after the loop. A loop over copies would leave that reference dangling.
    for (const TurretKind& k : kTurretKinds)
        world.defineKind<Turret>(k.kind,
                                 {.families = {family::kTurrets},
                                  .sprite = k.idleSprite,
                                  .layer = layer::kTurrets,
                                  .contacts = blockingContactNames(k.blocking, exists)},
                                 [&k, &names] { return std::make_unique<Turret>(k, names); });
}

// Every build control is a member of btn_parent: a left press on one keeps the selection unless
// its own action clears it, and a preview cannot be set down on one.
void defineControls(tr::World& world, const GameNames& names) {
    defineKindPerRow<BuildButton>(world, kBuildButtons, [](const BuildButtonKind& b) {
        return tr::KindSetup{
            .families = {family::kControls}, .sprite = b.sprite, .layer = layer::kControls};
    });
    defineKindPerRow<ShopButton>(world, kShopButtons, [](const ShopButtonKind&) {
        return tr::KindSetup{.families = {family::kControls},
                             .sprite = "spr_btn_piercing_cannon",
                             .layer = layer::kControls};
    });
    world.defineKind<ShopToggle>(
        "objBuy",
        {.families = {family::kControls}, .sprite = "spr_buy", .layer = layer::kControls});
    world.defineKind<UpgradeButton>(
        kind_name::kUpgrade,
        {.families = {family::kControls}, .sprite = "spr_upgrade", .layer = layer::kControls},
        [&names] { return std::make_unique<UpgradeButton>(names); });
    world.defineKind<SellButton>(
        kind_name::kSell,
        {.families = {family::kControls}, .sprite = "spr_sell", .layer = layer::kControls},
        [&names] { return std::make_unique<SellButton>(names); });
    // The marker joins no family, so it is not one of the controls that block a preview.
    world.defineKind<RefusalMarker>(kind_name::kRefusal,
                                    {.sprite = "spr_not", .layer = layer::kOverlay});
}

void placeControls(tr::World& world) {
    namespace lo = layout;
    std::vector<tr::ScreenEntry> entries;
    // Button 0 stands at kBuildBarX and button 2 two steps on, so the order of the rows is the
    // order on the bar.
    for (size_t i = 0; i < kBuildButtons.size(); ++i)
        entries.push_back({kBuildButtons[i].kind,
                           lo::kBuildBarX + static_cast<double>(i) * lo::kBuildBarStep,
                           lo::kBuildBarY});
    entries.push_back({kind_name::kUpgrade, lo::kUpgradeX, lo::kUpgradeY});
    entries.push_back({kind_name::kSell, lo::kSellX, lo::kSellY});
    entries.push_back({"objBuy", lo::kBuyX, lo::kBuyY});
    // Every battlefield gets the same list; the shop buttons are defined above but have no entry
    // in it.
    for (const char* screen : kBattlefields) world.screens().add({screen, entries});
}

}  // namespace

void registerTurretKinds(tr::World& world, const GameNames& names) {
    defineTurrets(world, names);
    defineControls(world, names);
    placeControls(world);
}

}  // namespace game
