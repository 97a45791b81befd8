/*
 * Two buttons look up the selected turret every frame, hide when there is none, and on a left
 * release upgrade or sell it through the shared actions. The upgrade button works out its price in
 * the update and keeps it for drawing, while the sell button asks for the refund as it draws. Both
 * draw themselves first and then set the frame from the hover flag.
 */
#include "turrets/upgrade_sell.h"

#include "common/game_wide_values.h"
#include "match_state/match_controller.h"
#include "runtime/number_text.h"
#include "runtime/world/world.h"
#include "turrets/actions.h"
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
    Turret* t = selectedTurret(world(), names_);
    visible = t != nullptr;
    // With nothing selected the previous price stays in the field, unseen while the button is
    // hidden.
    if (!t) return;
    if (std::optional<double> cost = upgradeCost(*t))
        price = *cost;
    else
        price = std::string("0");
}

void UpgradeButton::onLeftRelease() {
    if (upgradeSelected(world(), *this)) frame = 0;
}

void UpgradeButton::onDraw(tr::Draw& d) {
    drawSelf(d);
    drawCaption(*this, d, [&] {
        // A number is formatted here, while text is used as it stands, so a turret without a
        // further upgrade reads "$0".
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
    visible = selectedTurret(world(), names_) != nullptr;
}

void SellButton::onLeftRelease() {
    sellSelected(world(), *this);
}

void SellButton::onDraw(tr::Draw& d) {
    drawSelf(d);
    // Its own colour, so the caption does not depend on what drew just before it.
    Turret* t = selectedTurret(world(), names_);
    // The selection is looked up afresh, so the refund is never asked of a missing turret.
    if (t) drawCaption(*this, d, [t] { return dollarText(tr::wholeNumberText(sellValue(*t))); });
    frame = hovered == 1 ? 1 : 0;
}

}  // namespace game
