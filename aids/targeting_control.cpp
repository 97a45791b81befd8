/*
 * Shows the selected turret's target choice in a small cell and switches it on a press. The choice
 * is read from the turret by name at each draw, so a change made elsewhere shows up without any
 * copy to keep in step. A press is caught before the frame runs and passed to cycleTargeting. Both
 * the cell and its tooltip vanish when no turret is selected.
 */
#include "aids/targeting_control.h"

#include <iterator>
#include <string>

#include "aids/aid_layout.h"
#include "aids/aid_panel.h"
#include "aids/hotkeys.h"
#include "aids/pointing.h"
#include "common/layers.h"
#include "common/table_order.h"
#include "runtime/world/world.h"
#include "turrets/actions.h"
#include "turrets/turret.h"

namespace aids {

namespace {

// How each choice shows: its letter on the control and its meaning in the tooltips.
struct ChoiceLook {
    game::TargetChoice choice;
    const char* letter;
    const char* meaning;
};
constexpr ChoiceLook kChoiceLooks[] = {
    {game::TargetChoice::Nearest, "N", "nearest"},
    {game::TargetChoice::First, "F", "first on the road"},
    {game::TargetChoice::Strongest, "S", "strongest"},
    {game::TargetChoice::Last, "L", "last on the road"},
};
// lookOf uses the enum's value as an index into the table, so a missing or misplaced row would
// show another choice's letter or read past the end; these two checks stop the build instead.
static_assert(std::size(kChoiceLooks) == game::kTargetChoiceNames.size());
static_assert(game::rowsFollowEnum(kChoiceLooks, &ChoiceLook::choice));

const ChoiceLook& lookOf(const std::string& choiceName) {
    return kChoiceLooks[static_cast<size_t>(game::targetChoiceNamed(choiceName))];
}

bool hovered(tr::World& w) {
    return pointsAt(w, layout::kTargetingBox);
}

}  // namespace

// The text is a literal from the table, so the pointer stays valid and the caller frees nothing.
const char* targetChoiceText(const char* choiceName) {
    return lookOf(choiceName).meaning;
}

void TargetingControl::beforeFrame(tr::World& world, tr::InputFrame& in) {
    // With no turret selected a new press on the cell's place goes through to the game, but a
    // press already caught stays hidden until its release.
    const bool shown = game::selectedTurret(world, names_) != nullptr;
    if (press_.catchPress(in, layout::kTargetingBox, shown)) cycleTargeting(world);
}

void TargetingControl::afterLayer(tr::World& world, tr::Draw& d, int layer) {
    if (layer != game::layer::kControls) return;
    game::Turret* t = game::selectedTurret(world, names_);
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
    d.text(b.centerX(), b.top + 18, lookOf(t->targeting).letter);
}

void TargetingControl::drawOver(tr::World& world, tr::Draw& d) {
    game::Turret* t = game::selectedTurret(world, names_);
    // A finger on the control is hidden from the game's input, so it is told by the catcher.
    const tr::InputFrame& in = world.input();
    const bool fingerOn = touchScreen(world) && press_.holding() &&
                          layout::kTargetingBox.contains(in.pointerX, in.pointerY);
    if (!t || !(hovered(world) || fingerOn)) return;
    // The panel gets a pointer into this local, or null when the shop is closed, so the box has to
    // live until the call returns.
    const std::optional<tr::Box> shop = shopArea_.find(world);
    drawPanelAbove(
        d, layout::kTargetingBox.centerX(), layout::kTargetingBox.top - 40,
        {{std::string("Aims at: ") + targetChoiceText(t->targeting.c_str()), tr::colors::yellow},
         {"Click here or press T for the next choice"}},
        shop ? &*shop : nullptr);
}

}  // namespace aids
