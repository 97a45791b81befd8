/*
 * Restyles the next-wave button as it is drawn and explains the coming wave in a tooltip.
 * afterEntityDraw dims the button while androids are still to come, or enlarges it under the
 * pointer; drawOver shows one panel, for the HUD's wave line or for the button. The figures are
 * worked out at each draw from the live controller, its difficulty row and the game's wave rules,
 * so nothing about the match is kept here.
 */
#include "aids/next_wave_info.h"

#include <string>
#include <vector>

#include "aids/aid_panel.h"
#include "aids/look_styles.h"
#include "aids/pointing.h"
#include "enemies/enemy.h"
#include "match/controller.h"
#include "match/wave_rules.h"
#include "runtime/number_text.h"
#include "runtime/world/world.h"
#include "turrets/turret_rules.h"

namespace aids {

namespace {

constexpr double kHoverScale = 1.08;
// The HUD's wave line, "Wave: 0 => 39" from (300, 5) in the sprite font, with room for
// three-digit waves; it ends before the speed cell.
constexpr tr::Box kWaveLine{296, 0, 496, 30};

bool hovered(tr::World& w, const tr::Entity& button) {
    return button.hasBox() && pointsAt(w, button.box());
}

// What a wave started by `rule` now would hold.
struct WaveOutlook {
    double number = 0, androids = 0, hitPoints = 0;
};

// Looks ahead without changing the controller: the size follows from the next wave's number, the
// hit points from the base after its increase. At wave 7 with a base of 10 and an increment of 2,
// it describes wave 8 with 12 times the android's hit point factor.
WaveOutlook outlook(const game::Controller& c, const game::waves::AdvanceRule& rule) {
    const double number = c.wave + 1;
    return {number, game::waves::waveSize(number, rule.sizeFactor, rule.sizeCap),
            game::kAndroidTraits.hpPerHitPointBase * (c.hitPointBase + rule.hitPointBaseIncrement)};
}

std::string whole(double v) {
    return tr::wholeNumberText(v);
}

std::string holds(const WaveOutlook& o) {
    return whole(o.androids) + " androids, " + whole(o.hitPoints) + " hit points each";
}

}  // namespace

void NextWaveInfo::resolveNames(tr::World& world) {
    roles_.build(world);
    shopArea_.resolve(world);
}

void NextWaveInfo::afterEntityDraw(tr::World& world, const tr::Entity& e, tr::DrawList& ops,
                                   std::size_t first) {
    if (roles_.of(e.kind()) != Role::NextWave) return;
    // The cast gives null both for no controller and for one of another type, so a single check
    // covers the two.
    auto* c = dynamic_cast<game::Controller*>(game::matchController(world, names_));
    if (!c) return;
    // Dimming comes before the hover test, so a button that cannot call a wave does not grow when
    // pointed at.
    if (c->androidsToCome > 0 && e.hasBox())
        dimLook(ops, first, e.box());
    else if (hovered(world, e))
        scaleSprites(ops, first, kHoverScale);
}

void NextWaveInfo::drawOver(tr::World& world, tr::Draw& d) {
    auto* c = dynamic_cast<game::Controller*>(game::matchController(world, names_));
    if (!c) return;
    // The wave line is tried first and returns, so two panels never show together.
    if (pointsAt(world, kWaveLine)) {
        drawWaveLineTooltip(*c, d);
        return;
    }
    tr::Entity* button = names_.nextWave.valid() ? world.first(names_.nextWave) : nullptr;
    if (!button || !hovered(world, *button)) return;
    const game::DifficultyRow& row = c->row();
    const WaveOutlook timed = outlook(*c, row.timed);
    std::vector<PanelLine> lines = {
        {"Wave " + whole(timed.number) + " in " +
             whole(game::waves::countdownSeconds(row.period, c->waveClock)) + " s",
         tr::colors::yellow},
        {holds(timed)},
    };
    // The same test that dims the button, so its look and its tooltip agree.
    if (c->androidsToCome > 0) {
        lines.push_back({"No early call: " + whole(c->androidsToCome) + " androids still to come",
                         tr::colors::red});
    } else {
        // An early call may grow the wave less than the clock does; when it is the same wave,
        // saying so once is enough.
        const WaveOutlook now = outlook(*c, row.request);
        // Exact comparison works here, as both outlooks come from the same formula and controller.
        // Rules with different factors can still match in size when both reach the same cap; then
        // the hit points decide. The wave number is the same in both and needs no test.
        const bool same = now.androids == timed.androids && now.hitPoints == timed.hitPoints;
        lines.push_back({"Click or Space to call it now"});
        if (!same) lines.push_back({"Called now: " + holds(now)});
    }
    const tr::Box b = button->box();
    const std::optional<tr::Box> shop = shopArea_.find(world);
    // The panel's bottom edge sits 4 above the button. `shop` must outlive this call, since the
    // pointer refers to its value; null means there is nothing to keep clear of.
    drawPanelAbove(d, b.centerX(), b.top - 4, lines, shop ? &*shop : nullptr);
}

void NextWaveInfo::drawWaveLineTooltip(const game::Controller& c, tr::Draw& d) {
    const double seconds = game::waves::countdownSeconds(c.row().period, c.waveClock);
    const std::vector<PanelLine> lines = {
        {"Wave " + whole(c.wave) + " now; wave " + whole(c.wave + 1) + " comes in " +
             whole(seconds) + " s",
         tr::colors::yellow},
        {"After \"=>\": the seconds left until the next wave"},
        {"Space or the next-wave button calls it early,"},
        {"once every android of this wave is on the road"},
    };
    // Hangs below the line, as there is no room above it at the screen's top.
    drawPanel(d, kWaveLine.left, kWaveLine.bottom + 4, lines);
}

}  // namespace aids
