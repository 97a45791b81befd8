/*
 * Steps the world's pace through 1, 2 and 3 and draws the cell that shows it. Before a frame runs,
 * a press on the cell is taken out of the input and, like the key, moves the speed on by one. The
 * screen's name is compared with the remembered one on both sides of the frame, and a difference
 * puts the pace back to 1.
 */
#include "aids/speed_control.h"

#include <string>

#include "aids/aid_keys.h"
#include "aids/aid_layout.h"
#include "aids/aid_panel.h"
#include "aids/pointing.h"
#include "common/layers.h"
#include "match_state/match_controller.h"
#include "runtime/world/world.h"

namespace aids {

namespace {

bool hovered(tr::World& w) {
    return pointsAt(w, layout::kSpeedBox);
}

}  // namespace

// The one place that changes speed_, so the number drawn and the world's pace stay equal.
void SpeedControl::set(tr::World& world, int speed) {
    speed_ = speed;
    world.setPace(speed);
}

void SpeedControl::followScreen(tr::World& world) {
    if (world.screenName() == screen_) return;
    screen_ = world.screenName();
    set(world, 1);
}

void SpeedControl::beforeFrame(tr::World& world, tr::InputFrame& in) {
    followScreen(world);
    const bool shown = game::matchController(world, names_) != nullptr;
    // Called even while the control is not shown, because a press caught earlier still needs its
    // release seen to free the button.
    const bool clicked = press_.catchPress(in, layout::kSpeedBox, shown);
    // The remainder wraps the cycle: 1 gives 2, 2 gives 3, and 3 % 3 + 1 gives 1. A click and the
    // key in the same frame make one step, not two.
    if (clicked || (shown && in.keyPressed(keys::kSpeed))) set(world, speed_ % kFastest + 1);
}

void SpeedControl::afterFrame(tr::World& world) {
    // Catches a screen that opened during this frame without waiting for the next beforeFrame.
    followScreen(world);
}

void SpeedControl::afterLayer(tr::World& world, tr::Draw& d, int layer) {
    if (layer != game::layer::kControls || !game::matchController(world, names_)) return;
    const tr::Box& b = layout::kSpeedBox;
    const bool fast = speed_ > 1;
    // Yellow while the game runs fast, so a faster game is never mistaken for the usual one.
    d.setColor(fast ? tr::colors::yellow : tr::colors::black);
    d.setAlpha(hovered(world) ? 0.95 : (fast ? 0.85 : 0.6));
    d.rect(b.left, b.top, b.right - 1, b.bottom - 1);
    d.setColor(fast ? tr::colors::black : tr::colors::white);
    d.setAlpha(1);
    d.setFont("fnt_smalltext");
    d.setHalign(tr::HAlign::Center);
    d.text(b.centerX(), b.top + 4, std::to_string(speed_) + "x");
}

void SpeedControl::drawOver(tr::World& world, tr::Draw& d) {
    // A finger on the cell is hidden from the game's input, so it is told by the catcher.
    const tr::InputFrame& in = world.input();
    const bool fingerOn = touchScreen(world) && press_.holding() &&
                          layout::kSpeedBox.contains(in.pointerX, in.pointerY);
    if (!game::matchController(world, names_) || !(hovered(world) || fingerOn)) return;
    const int next = speed_ % kFastest + 1;
    drawPanel(d, layout::kSpeedBox.left, layout::kSpeedBox.bottom + 4,
              {{"Game speed: " + std::to_string(speed_) + "x", tr::colors::yellow},
               {"Click here or press F for " + std::to_string(next) + "x"}});
}

}  // namespace aids
