/*
 * Carries out buying, placing, selecting, upgrading and selling turrets, with the match controller
 * holding the gold and the selection. A purchase creates a turret with active at 0 and only
 * compares the gold; placing it sets active to 1 and takes the price. Upgrade and sell start from
 * the selected turret and act only while the button passed in is visible. Without a controller
 * nothing can be bought, upgraded or sold.
 */
#include "turrets/actions.h"

#include <limits>

#include "common/game_wide_values.h"
#include "common/kind_names.h"
#include "runtime/world/world.h"
#include "turrets/build_controls.h"
#include "turrets/turret.h"
#include "turrets/turret_rules.h"
#include "turrets/upgrade_sell.h"

namespace game {

namespace {

// Gives null without a controller, and also when the selection resolves to nothing or to an entity
// that is not a turret, as dynamic_cast yields null for both.
Turret* selectionOf(tr::World& world, const MatchController* c) {
    return c ? dynamic_cast<Turret*>(world.get(c->selection)) : nullptr;
}

void unmarkTurrets(tr::World& world) {
    world.forEach(family::kTurrets, [](tr::Entity& e) {
        if (auto* t = dynamic_cast<Turret*>(&e)) t->selected = 0;
    });
}

}  // namespace

// --- Buying a preview ---------------------------------------------------------------------

bool shortOfGold(const MatchController* match, double price) {
    // Gold equal to the price is enough, the same strict comparison buyPreview makes.
    return match && match->money < price;
}

void buyPreview(tr::World& world, const TurretKind& kind, double price, double x, double y,
                bool clearsSelection) {
    const tr::InputFrame& in = world.input();
    // This comes before the gold check, so a click on a turret shows no refusal marker even when
    // gold is short.
    if (world.at(world.sel(family::kTurrets), in.pointerX, in.pointerY)) return;
    MatchController* c = matchController(world);
    if (!c) return;
    if (c->money < price) {
        world.create(kind_name::kRefusal, kRefusalX, kRefusalY);
        return;
    }
    // Zero marks the new turret as a preview, which placePreview and cancelPreview look for. No
    // gold has been taken yet, so cancelling needs no refund.
    if (auto* t = dynamic_cast<Turret*>(world.create(kind.kind, x, y))) t->active = 0;
    if (clearsSelection) clearSelection(world);
}

// --- The preview --------------------------------------------------------------------------

bool canPlace(const Turret& preview) {
    return preview.active == 0 && preview.blocked == 0;
}

void placePreview(Turret& preview) {
    // A placed turret has active at 1 and fails this check, so a second call cannot charge the
    // price again.
    if (!canPlace(preview)) return;
    tr::World& w = preview.world();
    const TurretKind& kind = preview.turretKind();
    if (kind.useFlag) w.globals()[kind.useFlag] = 1;
    if (kind.placeSound) w.audio().play(kind.placeSound);
    preview.active = 1;
    // Gold was compared with the price when the preview was bought.
    if (MatchController* c = matchController(w)) c->money -= preview.stats.price;
}

void cancelPreview(Turret& preview) {
    if (preview.active != 0) return;
    preview.world().audio().play("turret_cancel");
    preview.destroy();
}

bool cancelPreviews(tr::World& world) {
    bool cancelled = false;
    world.forEach(family::kTurrets, [&](tr::Entity& e) {
        auto* t = dynamic_cast<Turret*>(&e);
        // Placed turrets are passed over here, so they do not count towards the result.
        if (!t || t->active != 0) return;
        cancelPreview(*t);
        cancelled = true;
    });
    return cancelled;
}

// --- The selection ------------------------------------------------------------------------

Turret* selectedTurret(tr::World& world) {
    return selectionOf(world, matchController(world));
}

Turret* selectedTurret(tr::World& world, const GameNames& names) {
    return selectionOf(world, matchController(world, names));
}

void selectTurret(Turret& turret) {
    tr::World& w = turret.world();
    // All flags are cleared before this turret's own is set; the other order would wipe the new
    // mark too.
    unmarkTurrets(w);
    turret.selected = 1;
    if (MatchController* c = matchController(w)) c->selection = turret.ref();
}

void clearSelection(tr::World& world) {
    if (MatchController* c = matchController(world)) c->selection = {};
    unmarkTurrets(world);
}

void forgetVanishedSelection(tr::World& world, MatchController& controller) {
    if (!world.exists(controller.selection)) controller.selection = {};
}

// --- Upgrade and sell ---------------------------------------------------------------------

std::optional<double> upgradeCost(const Turret& turret) {
    if (turret.stats.level >= kMaxTurretLevel) return std::nullopt;
    return upgradePrice(turret.stats.price);
}

double sellValue(const Turret& turret) {
    // The refund follows the current price, not the gold spent: a piercing cannon at level 5 cost
    // 224 in all but pays back 140, from its price of 175.
    return sellRefund(turret.stats.price);
}

std::optional<double> upgradeAsked(const UpgradeButton& offer) {
    if (!offer.visible) return std::nullopt;
    // get_if gives null when the button holds something other than a number. The cost then becomes
    // infinite, which no finite amount of gold can meet.
    const double* cost = std::get_if<double>(&offer.price);
    return cost ? *cost : std::numeric_limits<double>::infinity();
}

bool upgradeSelected(tr::World& world, const UpgradeButton& offer) {
    // The price is the one the previous frame's update showed.
    Turret* t = selectedTurret(world);
    if (!offer.visible || !t || t->stats.level >= kMaxTurretLevel) return false;
    const double* cost = std::get_if<double>(&offer.price);
    MatchController* c = matchController(world);
    // c needs no null check here, because a selected turret is found only through a controller.
    if (!cost || c->money < *cost) return false;
    c->money -= *cost;
    t->stats = upgradedStats(t->stats);
    gameWide(world, GameWide::UpgradeBought) = 1;
    world.audio().play("sndUpgrade");
    return true;
}

bool sellSelected(tr::World& world, const SellButton& offer) {
    Turret* t = selectedTurret(world);
    if (!offer.visible || !t) return false;
    MatchController* c = matchController(world);
    // The refund is read from the turret before it is destroyed, and the selection is emptied at
    // once rather than left for forgetVanishedSelection.
    c->money += sellValue(*t);
    t->destroy();
    c->selection = {};
    return true;
}

}  // namespace game
