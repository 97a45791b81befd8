#include "aids/speed_control.h"

#include <algorithm>

#include "aids/aid_keys.h"
#include "aids/aid_layout.h"
#include "aids/aid_panel.h"
#include "common/layers.h"
#include "match_state/match_controller.h"
#include "runtime/world.h"

namespace aids {

namespace {

bool onBattlefield(tr::World& w) {
    return game::matchController(w) != nullptr;
}

bool hovered(const tr::World& w) {
    const tr::InputFrame& in = w.input();
    return !in.anyButtonHeld() && layout::kSpeedBox.contains(in.pointerX, in.pointerY);
}

}  // namespace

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
    const bool shown = onBattlefield(world);
    if (press_.catchPress(in, layout::kSpeedBox, shown)) {
        const int cell = static_cast<int>((in.pointerX - layout::kSpeedX) / layout::kSpeedCellW);
        set(world, std::clamp(cell + 1, 1, kFastest));
    }
    if (shown && in.keyPressed(keys::kSpeed)) set(world, speed_ % kFastest + 1);
}

void SpeedControl::afterFrame(tr::World& world) {
    followScreen(world);
}

void SpeedControl::afterLayer(tr::World& world, tr::Draw& d, int layer) {
    if (layer != game::layer::kControls || !onBattlefield(world)) return;
    const bool hover = hovered(world);
    d.setFont("fnt_smalltext");
    d.setHalign(tr::HAlign::Center);
    for (int i = 0; i < kFastest; ++i) {
        const double x = layout::kSpeedX + i * layout::kSpeedCellW;
        const bool current = i + 1 == speed_;
        d.setColor(current ? tr::colors::yellow : tr::colors::black);
        d.setAlpha(current ? 0.9 : (hover ? 0.75 : 0.55));
        d.rect(x + 1, layout::kSpeedY, x + layout::kSpeedCellW - 2,
               layout::kSpeedY + layout::kSpeedCellH - 1);
        d.setColor(current ? tr::colors::black : tr::colors::white);
        d.setAlpha(1);
        d.text(x + layout::kSpeedCellW / 2, layout::kSpeedY + 3, std::to_string(i + 1) + "x");
    }
}

void SpeedControl::drawOver(tr::World& world, tr::Draw& d) {
    if (!onBattlefield(world) || !hovered(world)) return;
    drawPanel(d, layout::kSpeedX, layout::kSpeedBox.bottom + 4, {{"Game speed (key F)"}});
}

}  // namespace aids
