/*
 * Draws the turret buying controls and passes their clicks to buyPreview, which decides whether a
 * purchase happens. Build bar and shop buttons take their prices from the turret table on
 * creation. The shop toggle and its buttons share the game-wide ShopOpen value: the toggle creates
 * the buttons when it sets the value to 1, and each button destroys itself in its update once it
 * reads 0.
 */
#include "turrets/build_controls.h"

#include "common/drawn_sprites.h"
#include "common/game_wide_values.h"
#include "common/kind_names.h"
#include "match_state/match_controller.h"
#include "runtime/number_text.h"
#include "runtime/world/world.h"
#include "turrets/actions.h"
#include "turrets/turret.h"
#include "turrets/turret_rules.h"

namespace game {

namespace {

bool isPhone(tr::World& w) {
    return w.device().deviceClass() == tr::DeviceClass::Phone;
}

void whiteLeftText(tr::Draw& d, const char* font) {
    d.setColor(tr::colors::white);
    d.setAlpha(1);
    d.setFont(font);
    d.setHalign(tr::HAlign::Left);
}

}  // namespace

// --- Build bar -----------------------------------------------------------------------------

void BuildButton::fields(tr::FieldVisitor& v) {
    v.field("price", price);
    // The hover flag is listed under the name its kind gives, in1 for the piercing button and in
    // for the others.
    v.field(kind_.hoverField, hovered);
}

void BuildButton::onCreate() {
    animationRate = 0;
    price = kind_.turret->start.price;
    hovered = 0;
}

void BuildButton::onLeftPress() {
    // Press and release test the same flag in opposite ways, so one click makes at most one
    // attempt to buy.
    if (!kind_.onRelease) buyPreview(world(), *kind_.turret, price, x(), y(), true);
}

void BuildButton::onLeftRelease() {
    if (kind_.onRelease) buyPreview(world(), *kind_.turret, price, x(), y(), true);
}

void BuildButton::onPointerEnter() {
    if (!kind_.enterLeaveLook) return;
    setSprite(tr::spriteId(kind_.sprite));
    frame = 1;
}

void BuildButton::onPointerLeave() {
    if (!kind_.enterLeaveLook) return;
    setSprite(tr::spriteId(kind_.sprite));
    frame = 0;
}

void BuildButton::onDraw(tr::Draw& d) {
    // This frame follows the hover flag, while frame is changed by the enter and leave handlers,
    // which act only for kinds with enterLeaveLook.
    double hoverFrame = hovered == 1 ? 1 : 0;
    // Such a button is drawn twice at the same spot, with the hover frame on top.
    if (kind_.enterLeaveLook) d.sprite(sprite(), frame, x(), y());
    d.sprite(sprite(), hoverFrame, x(), y());
    if (hovered == 1) {
        // The look is set in every frame, the texts made only for a frame someone sees.
        if (kind_.caption == PriceCaption::DollarAbove) {
            whiteLeftText(d, "fnt_Achievements");
            if (d.recording()) {
                d.text(x() - 7, y() - 40, "$");
                d.text(x() + 3, y() - 40, tr::wholeNumberText(price));
            }
        } else {
            whiteLeftText(d, "fnt_smalltext");
            if (d.recording()) d.text(x(), y() + 10, tr::wholeNumberText(price));
        }
    }
    if (kind_.enterLeaveLook) d.sprite(drawnSprites().redTurret, frame, x() + 32, y() + 32);
}

// --- Touch shop ----------------------------------------------------------------------------

ShopToggle::ShopToggle() {
    // The bodies keep the order of kShopButtons, so the picture at each position matches the
    // button created from the same row.
    for (size_t i = 0; i < kShopButtons.size(); ++i)
        bodySprites_[i] = tr::spriteId(kShopButtons[i].bodySprite);
}

void ShopToggle::onCreate() {
    animationRate = 0;
}

void ShopToggle::onUpdate() {
    if (!isPhone(world())) destroy();
}

void ShopToggle::onLeftRelease() {
    tr::World& w = world();
    // A reference, so the assignments below change the shared value that the shop buttons read.
    double& buy = gameWide(w, GameWide::ShopOpen);
    if (buy == 1) {
        w.audio().play("snd_button1");
        buy = 0;
        frame = 0;
        return;
    }
    // Opening is silent.
    frame = 1;
    buy = 1;
    // The four buttons are created 90 px apart at -180, -90, 0 and 90 from the toggle, 100 px
    // above it.
    double dx = -180;
    for (const auto& b : kShopButtons) {
        w.create(b.kind, x() + dx, y() - 100);
        dx += 90;
    }
}

void ShopToggle::onDraw(tr::Draw& d) {
    drawSelf(d);
    // The bodies are spaced 40 px apart, at -60, -20, 20 and 60, which centres them on the toggle.
    double dx = -60;
    for (tr::SpriteId body : bodySprites_) {
        d.sprite(body, frame, x() + dx, y());
        dx += 40;
    }
}

void ShopButton::fields(tr::FieldVisitor& v) {
    v.field("price", price);
    v.field("bt1", pointerInside);
}

void ShopButton::onCreate() {
    animationRate = 0;
    pointerInside = 0;
    price = kind_.turret->start.price;
}

void ShopButton::onUpdate() {
    if (gameWide(world(), GameWide::ShopOpen) == 0) destroy();
}

void ShopButton::onPointerEnter() {
    // Every shop button uses the piercing button's sprite as its background; the body sprite drawn
    // over it tells the kinds apart.
    setSprite(tr::spriteId("spr_btn_piercing_cannon"));
    frame = 1;
    pointerInside = 1;
}

void ShopButton::onPointerLeave() {
    setSprite(tr::spriteId("spr_btn_piercing_cannon"));
    frame = 0;
    pointerInside = 0;
}

void ShopButton::onLeftPress() {
    buyPreview(world(), *kind_.turret, price, x(), y(), kind_.clearsSelection);
}

void ShopButton::onDraw(tr::Draw& d) {
    drawSelf(d);
    // On a phone the price shows all the time, elsewhere only while the pointer is inside.
    if (isPhone(world()) || pointerInside == 1) {
        whiteLeftText(d, "spritefont");
        if (d.recording()) d.text(x() - 22, y() - 60, dollarText(tr::wholeNumberText(price)));
    }
    // Drawn last so the turret body, enlarged 1.8 times, lies over the button, and with the same
    // frame so both change together.
    d.sprite(bodySprite_, frame, x(), y(), 1.8, 1.8);
}

// --- Refusal marker --------------------------------------------------------------------------

void RefusalMarker::onCreate() {
    animationRate = 0.5;
}

void RefusalMarker::onAnimationEnd() {
    destroy();
}

}  // namespace game
