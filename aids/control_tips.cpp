/*
 * Works on two paths: afterEntityDraw slips a plate behind the captions that save and load
 * controls drew, and drawOver shows a tooltip for a pointed-at control. Both rest on resolveNames,
 * which fills the role table, the selectors and the two slots for the toggles' states. The
 * tooltip's text is chosen anew at each draw, so a toggle shows at once.
 */
#include "aids/control_tips.h"

#include <string>
#include <vector>

#include "aids/aid_panel.h"
#include "aids/pointing.h"
#include "runtime/world/world.h"

namespace aids {

namespace {

// Under the row of controls, clear of their hover captions' line.
constexpr double kBelowRow = 6;

// The controls with a tooltip of their own, by kind name.
constexpr const char* kTipped[ControlTips::kTippedCount] = {"btn_mute", "btn_gfx", "pause",
                                                            "btn_menu"};

// `control` is an index into kTipped, so the cases must keep that array's order; the default
// serves the last entry, the menu button.
std::vector<PanelLine> tipOf(std::size_t control, bool soundOn, bool effectsOn) {
    switch (control) {
        case 0:
            return {{soundOn ? "Sound is on" : "Sound is off", tr::colors::yellow},
                    {soundOn ? "Click to turn it off" : "Click to turn it on"}};
        case 1:
            return {{effectsOn ? "Effects are on" : "Effects are off", tr::colors::yellow},
                    {"Damage numbers, flashes, frost, explosions"},
                    {effectsOn ? "Click to turn them off" : "Click to turn them on"}};
        case 2:
            return {{"Pause the game", tr::colors::yellow}};
        default:
            return {{"Back to the title menu", tr::colors::yellow},
                    {"Asks first: the match ends there"}};
    }
}

}  // namespace

void ControlTips::resolveNames(tr::World& world) {
    roles_.build(world);
    // A kind that does not resolve leaves an invalid selector, which drawOver skips.
    for (std::size_t i = 0; i < kTippedCount; ++i) tipped_[i] = world.kinds().resolve(kTipped[i]);
    sound_ = world.globals().slot("soundon");
    effects_ = world.globals().slot("graphics");
}

void ControlTips::afterEntityDraw(tr::World& /*world*/, const tr::Entity& e, tr::DrawList& ops,
                                  std::size_t first) {
    const Role role = roles_.of(e.kind());
    if (role != Role::Save && role != Role::Load) return;
    // Calls before `first` were in the list before this entity drew, so they are left alone.
    for (std::size_t i = first; i < ops.size(); ++i) {
        if (ops[i].type != tr::DrawOp::Type::Text) continue;
        const tr::DrawOp plate = plateBehind(ops[i]);
        ops.insert(ops.begin() + static_cast<std::ptrdiff_t>(i), plate);
        // The insertion moved the caption one place on, and this steps over it. With a caption at
        // 5, the plate takes 5, the caption 6, and the loop goes on at 7; without the step it
        // would meet the same caption again and insert plates without end.
        ++i;
    }
}

void ControlTips::drawOver(tr::World& world, tr::Draw& d) {
    if (!pointing(world)) return;
    for (std::size_t i = 0; i < kTippedCount; ++i) {
        tr::Entity* control = tipped_[i].valid() ? world.first(tipped_[i]) : nullptr;
        if (!control || !control->hasBox() || !pointsAt(world, control->box())) continue;
        const tr::Globals& g = world.globals();
        // Exactly 1 counts as on; any other value reads as off.
        const std::vector<PanelLine> lines = tipOf(i, g.at(sound_) == 1, g.at(effects_) == 1);
        const tr::Box b = control->box();
        drawPanel(d, b.centerX() - panelSize(lines).w / 2, b.bottom + kBelowRow, lines);
        // One tooltip at most: where boxes overlap, the earlier entry of kTipped wins.
        return;
    }
}

}  // namespace aids
