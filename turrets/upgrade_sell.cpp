#include "turrets/upgrade_sell.h"

#include "common/game_wide_values.h"
#include "match_state/match_controller.h"
#include "runtime/number_text.h"
#include "runtime/world/world.h"
#include "turrets/turret.h"
#include "turrets/turret_rules.h"

namespace game {

namespace {

// The caption's look is set in every frame; its text is made only for a frame someone sees.
template <class MakeText>
void drawCaption(tr::Entity& button, tr::Draw& d, MakeText&& text) {
    d.setColor(tr::colors::white);
    d.setAlpha(1);
    d.setFont("spritefont");
    d.setHalign(tr::HAlign::Left);
    if (d.recording()) d.text(button.x() + kCaptionDX, button.y() + kCaptionDY, text());
}

}  // namespace

namespace {

Turret* selectionOf(tr::World& world, const MatchController* c) {
    return c ? dynamic_cast<Turret*>(world.get(c->selection)) : nullptr;
}

}  // namespace

Turret* selectedTurret(tr::World& world) {
    return selectionOf(world, matchController(world));
}

Turret* selectedTurret(tr::World& world, ControllerLookup& controller) {
    return selectionOf(world, controller.find(world));
}

// --- Upgrade -------------------------------------------------------------------------------

void UpgradeButton::fields(tr::FieldVisitor& v) {
    v.field("price", price);
    v.field("in", hovered);
}

void UpgradeButton::onCreate() {
    animationRate = 0;
    price = 0.0;
    hovered = 0;
}

void UpgradeButton::onUpdate() {
    Turret* t = selectedTurret(world(), controller_);
    visible = t != nullptr;
    if (!t) return;
    if (t->stats.level < kMaxTurretLevel)
        price = upgradePrice(t->stats.price);
    else
        price = std::string("0");
}

void UpgradeButton::onLeftRelease() {
    // The price is the one the previous frame's update showed.
    Turret* t = selectedTurret(world());
    if (!visible || !t || t->stats.level >= kMaxTurretLevel) return;
    const double* cost = std::get_if<double>(&price);
    MatchController* c = matchController(world());
    if (!cost || c->money < *cost) return;
    c->money -= *cost;
    t->stats = upgradedStats(t->stats);
    gameWide(world(), GameWide::UpgradeBought) = 1;
    world().audio().play("sndUpgrade");
    frame = 0;
}

void UpgradeButton::onDraw(tr::Draw& d) {
    drawSelf(d);
    drawCaption(*this, d, [&] {
        const double* cost = std::get_if<double>(&price);
        return dollarText(cost ? tr::wholeNumberText(*cost) : std::get<std::string>(price));
    });
    frame = hovered == 1 ? 1 : 0;
}

// --- Sell ------------------------------------------------------------------------------------

void SellButton::fields(tr::FieldVisitor& v) {
    v.field("in", hovered);
}

void SellButton::onCreate() {
    animationRate = 0;
    hovered = 0;
}

void SellButton::onUpdate() {
    visible = selectedTurret(world(), controller_) != nullptr;
}

void SellButton::onLeftRelease() {
    Turret* t = selectedTurret(world());
    if (!visible || !t) return;
    MatchController* c = matchController(world());
    c->money += sellRefund(t->stats.price);
    t->destroy();
    c->selection = {};
}

void SellButton::onDraw(tr::Draw& d) {
    drawSelf(d);
    // Its own colour, so the caption does not depend on what drew just before it.
    Turret* t = selectedTurret(world(), controller_);
    if (t)
        drawCaption(*this, d,
                    [t] { return dollarText(tr::wholeNumberText(sellRefund(t->stats.price))); });
    frame = hovered == 1 ? 1 : 0;
}

}  // namespace game
