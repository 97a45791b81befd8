/*
 * Draws a dark band with two centred lines once the controls' layer is done, while a match
 * controller exists and no lives are left. Both conditions are read again at each call, so there
 * is no state to reset when the match goes away.
 */
#include "aids/game_over_banner.h"

#include "common/layers.h"
#include "runtime/number_text.h"
#include "runtime/world/world.h"

namespace aids {

namespace {

// A band across the middle of the screen, over the road but under nothing of the HUD's rows.
constexpr double kBandTop = 186, kBandBottom = 294;
constexpr double kBandAlpha = 0.72;
constexpr double kTitleY = 200, kWaveY = 256;

}  // namespace

void GameOverBanner::resolveNames(tr::World& world) {
    lives_ = world.globals().slot("lives");
}

void GameOverBanner::afterLayer(tr::World& world, tr::Draw& d, int layer) {
    if (layer != game::layer::kControls) return;
    const game::MatchController* c = game::matchController(world, names_);
    // The wave comes from the controller, so without one there is nothing to show, whatever the
    // lives global holds.
    if (!c) return;
    if (world.globals().at(lives_) > 0) return;
    d.setColor(tr::colors::black);
    d.setAlpha(kBandAlpha);
    d.rect(0, kBandTop, tr::kScreenWidth - 1, kBandBottom - 1);
    // Back to opaque, or the text would be drawn at the band's 0.72 too.
    d.setAlpha(1);
    d.setHalign(tr::HAlign::Center);
    d.setColor(tr::colors::red);
    d.setFont("fnt_bigtext");
    d.text(tr::kScreenWidth / 2.0, kTitleY, "Game over");
    d.setColor(tr::colors::white);
    d.setFont("fnt_topUI");
    d.text(tr::kScreenWidth / 2.0, kWaveY, "Wave reached: " + tr::wholeNumberText(c->wave));
}

}  // namespace aids
