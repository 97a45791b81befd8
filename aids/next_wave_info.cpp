#include "aids/next_wave_info.h"

#include <string>
#include <vector>

#include "aids/aid_panel.h"
#include "aids/look_styles.h"
#include "enemies/enemy.h"
#include "match/controller.h"
#include "match/wave_rules.h"
#include "runtime/number_text.h"
#include "runtime/world.h"
#include "turrets/turret_rules.h"

namespace aids {

namespace {

constexpr double kHoverScale = 1.08;

bool hovered(const tr::World& w, const tr::Entity& button) {
    const tr::InputFrame& in = w.input();
    return !in.anyButtonHeld() && button.hasBox() &&
           button.box().contains(in.pointerX, in.pointerY);
}

// What a wave started by `rule` now would hold.
struct WaveOutlook {
    double number = 0, androids = 0, hitPoints = 0;
};

WaveOutlook outlook(const game::Controller& c, const game::waves::AdvanceRule& rule) {
    const double number = c.wave + 1;
    return {number, game::waves::waveSize(number, rule.sizeFactor, rule.sizeCap),
            game::kAndroidTraits.hpPerHax * (c.hax + rule.haxIncrement)};
}

std::string whole(double v) {
    return tr::wholeNumberText(v);
}

std::string holds(const WaveOutlook& o) {
    return whole(o.androids) + " androids, " + whole(o.hitPoints) + " hit points each";
}

}  // namespace

void NextWaveInfo::afterEntityDraw(tr::World& world, const tr::Entity& e, tr::DrawList& ops,
                                   std::size_t first) {
    if (roles_.of(world, e.kind()) != Role::NextWave) return;
    auto* c = dynamic_cast<game::Controller*>(controller_.find(world));
    if (!c) return;
    if (c->wave_enemies > 0 && e.hasBox())
        dimLook(ops, first, e.box());
    else if (hovered(world, e))
        scaleSprites(ops, first, kHoverScale);
}

void NextWaveInfo::drawOver(tr::World& world, tr::Draw& d) {
    auto* c = dynamic_cast<game::Controller*>(controller_.find(world));
    if (!c) return;
    if (!button_.valid()) button_ = world.kinds().resolve("btn_nextwave");
    tr::Entity* button = button_.valid() ? world.first(button_) : nullptr;
    if (!button || !hovered(world, *button)) return;
    const game::DifficultyRow& row = c->row();
    const WaveOutlook timed = outlook(*c, row.timed);
    std::vector<PanelLine> lines = {
        {"Wave " + whole(timed.number) + " in " +
             whole(game::waves::countdownSeconds(row.period, c->wave_time)) + " s",
         tr::colors::yellow},
        {holds(timed)},
    };
    if (c->wave_enemies > 0) {
        lines.push_back({"No early call: " + whole(c->wave_enemies) + " androids still to come",
                         tr::colors::red});
    } else {
        // An early call may grow the wave less than the clock does; when it is the same wave,
        // saying so once is enough.
        const WaveOutlook now = outlook(*c, row.request);
        const bool same = now.androids == timed.androids && now.hitPoints == timed.hitPoints;
        lines.push_back({"Click or Space to call it now"});
        if (!same) lines.push_back({"Called now: " + holds(now)});
    }
    const tr::Box b = button->box();
    drawPanelAbove(d, b.centerX(), b.top - 4, lines);
}

}  // namespace aids
