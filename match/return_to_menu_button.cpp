#include "common/game_wide_values.h"
#include "match/difficulty.h"
#include "match/match_menu.h"
#include "runtime/world/world.h"

namespace game {

namespace {
constexpr int kRestartTimer = 10;
// The match runs on this long after the player said yes.
constexpr double kRestartDelay = 80;
}  // namespace

void ReturnToMenuButton::onCreate() {
    frame = 0;
    animationRate = 0;
}

void ReturnToMenuButton::onPointerEnter() {
    frame = 1;
}

void ReturnToMenuButton::onPointerLeave() {
    frame = 0;
}

void ReturnToMenuButton::onLeftRelease() {
    tr::World& w = world();
    if (!w.dialogs().question("Return to menu?")) return;
    if (w.device().os() == tr::Os::Ios) {
        if (const DifficultyRow* row = difficultyOfScreen(w.screenName()))
            w.leaderboard().post(row->leaderboard, gameWide(w, GameWide::WaveToPost));
        w.leaderboard().show();
    }
    // A second yes before the restart starts the wait again.
    setTimer(kRestartTimer, kRestartDelay);
}

void ReturnToMenuButton::onTimer(int timer) {
    if (timer == kRestartTimer) world().restart();
}

}  // namespace game
