#include "aids/targeting_control.h"

#include <string>

#include "aids/aid_layout.h"
#include "aids/aid_panel.h"
#include "aids/hotkeys.h"
#include "common/layers.h"
#include "runtime/world.h"
#include "turrets/turret.h"
#include "turrets/upgrade_sell.h"

namespace aids {

namespace {

// The choice's letter on the control.
const char* letterOf(game::TargetChoice c) {
    switch (c) {
        case game::TargetChoice::Nearest:
            return "N";
        case game::TargetChoice::First:
            return "F";
        case game::TargetChoice::Strongest:
            return "S";
        case game::TargetChoice::Last:
            return "L";
    }
    return "N";
}

bool hovered(const tr::World& w) {
    const tr::InputFrame& in = w.input();
    return !in.anyButtonHeld() && layout::kTargetingBox.contains(in.pointerX, in.pointerY);
}

}  // namespace

const char* targetChoiceText(const char* choiceName) {
    switch (game::targetChoiceNamed(choiceName)) {
        case game::TargetChoice::Nearest:
            return "nearest";
        case game::TargetChoice::First:
            return "first on the road";
        case game::TargetChoice::Strongest:
            return "strongest";
        case game::TargetChoice::Last:
            return "last on the road";
    }
    return "nearest";
}

void TargetingControl::beforeFrame(tr::World& world, tr::InputFrame& in) {
    const bool shown = game::selectedTurret(world) != nullptr;
    if (press_.catchPress(in, layout::kTargetingBox, shown)) cycleTargeting(world);
}

void TargetingControl::afterLayer(tr::World& world, tr::Draw& d, int layer) {
    if (layer != game::layer::kControls) return;
    game::Turret* t = game::selectedTurret(world);
    if (!t) return;
    const tr::Box& b = layout::kTargetingBox;
    d.setColor(tr::colors::black);
    d.setAlpha(hovered(world) ? 0.85 : 0.6);
    d.rect(b.left, b.top, b.right - 1, b.bottom - 1);
    d.setColor(tr::colors::yellow);
    d.setAlpha(1);
    d.setHalign(tr::HAlign::Center);
    d.setFont("fnt_smalltext");
    d.text(b.centerX(), b.top + 3, "aim");
    d.setColor(tr::colors::white);
    d.setFont("fnt_topUI");
    d.text(b.centerX(), b.top + 18, letterOf(game::targetChoiceNamed(t->targeting)));
}

void TargetingControl::drawOver(tr::World& world, tr::Draw& d) {
    game::Turret* t = game::selectedTurret(world);
    if (!t || !hovered(world)) return;
    drawPanelAbove(
        d, layout::kTargetingBox.centerX(), layout::kTargetingBox.top - 40,
        {{std::string("Aims at: ") + targetChoiceText(t->targeting.c_str()), tr::colors::yellow},
         {"Click or key T for the next"}});
}

}  // namespace aids
