// The controller's HUD along the top edge: gold, lives, the wave and its countdown.
#include <string>

#include "match/controller.h"
#include "runtime/number_text.h"
#include "runtime/world/world.h"

namespace game {

void Controller::onDraw(tr::Draw& d) {
    static const tr::SpriteId money_icon = tr::spriteId("sprMoney");
    static const tr::SpriteId shield_icon = tr::spriteId("sprShield");
    const double lives = world().globals().at(slots().lives);
    d.sprite(money_icon, frame, 40, 5, 0.6, 0.6, 0, tr::colors::white, 1);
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
    d.sprite(shield_icon, frame, 190, 5, 0.6, 0.6, 0, tr::colors::white, 1);
    d.text(220, 5, tr::wholeNumberText(lives));
}

}  // namespace game
