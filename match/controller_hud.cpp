// The controller's HUD along the top edge: gold, lives, the wave and its countdown.
#include <string>

#include "common/drawn_sprites.h"
#include "match/controller.h"
#include "runtime/number_text.h"
#include "runtime/world/world.h"

namespace game {

void Controller::onDraw(tr::Draw& d) {
    const DrawnSprites& looks = drawnSprites();
    const double lives = world().globals().at(slots_.lives);
    d.sprite(looks.money, frame, 40, 5, 0.6, 0.6, 0, tr::colors::white, 1);
    d.setColor(tr::colors::white);
    d.setAlpha(1);
    d.useFont("spritefont");
    d.setHalign(tr::HAlign::Left);
    // The texts only for a frame someone sees; the drawing state is set either way.
    if (!d.recording()) return;
    d.text(70, 5, tr::wholeNumberText(money));
    std::string line = "Wave: ";
    line += tr::wholeNumberText(wave);
    line += " => ";
    line += tr::wholeNumberText(waves::countdownSeconds(row_->period, waveClock));
    d.text(300, 5, std::move(line));
    d.sprite(looks.shield, frame, 190, 5, 0.6, 0.6, 0, tr::colors::white, 1);
    d.text(220, 5, tr::wholeNumberText(lives));
}

}  // namespace game
