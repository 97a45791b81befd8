/*
 * Shows hit and poison amounts as rising, fading text: showNumber creates the entity and then
 * stores its value, onUpdate fades it until it is removed, and onDraw picks colour and font from
 * its style row.
 */
#include "effects/floating_number.h"

#include <cmath>
#include <string>

#include "common/kind_per_row.h"
#include "common/layers.h"
#include "effects/effects_kinds.h"
#include "effects/hit_font.h"

namespace game {

namespace {

constexpr NumberStyle kNumberStyles[] = {
    {"number", tr::colors::red, true},
    {"number_posion", tr::colors::green, false},
};

constexpr double kRiseSpeed = -1;
constexpr double kFadePerFrame = 0.01;

}  // namespace

void FloatingNumber::onCreate() {
    // Creation resets the value, so showNumber must store the real one afterwards.
    damage = 0;
    setVspeed(kRiseSpeed);
}

void FloatingNumber::onUpdate() {
    alpha -= kFadePerFrame;
    if (alpha < 0) destroy();
}

void FloatingNumber::onDraw(tr::Draw& d) {
    d.setColor(style_.color);
    d.setAlpha(alpha);
    // With fontByDamage, 30 is drawn in fnt_hit2 and 31 in fnt_hit3.
    d.useFont(style_.fontByDamage ? hitFontFor(damage) : tr::FontName("fnt_hit"));
    d.setHalign(tr::HAlign::Left);
    // Halves away from zero, then written out in full however large the hit.
    if (d.recording()) d.wholeNumber(x(), y(), std::round(damage));
}

void showNumber(tr::World& world, const char* kind, double x, double y, double value) {
    // If create gives no FloatingNumber, the cast is null and no value is stored.
    if (auto* n = dynamic_cast<FloatingNumber*>(world.create(kind, x, y))) n->damage = value;
}

void registerNumberKinds(tr::World& world) {
    defineKindPerRow<FloatingNumber>(world, kNumberStyles, [](const NumberStyle&) {
        return tr::KindSetup{.layer = layer::kEffects};
    });
}

}  // namespace game
