#include "match/next_wave_button.h"

#include "common/game_wide_values.h"
#include "common/kind_names.h"
#include "common/layers.h"
#include "runtime/world/world.h"

namespace game {

namespace {
// How long the button keeps looking pressed after a release before it is shown up again.
constexpr double kReleaseHold = 45;
}  // namespace

void NextWaveButton::onCreate() {
    animationRate = 0;
}

void NextWaveButton::onLeftPress() {
    frame = 1;
    gameWide(world(), GameWide::NextWaveRequest) = 1;
}

void NextWaveButton::onLeftRelease() {
    // A release in the frame of the press cancels the request before the controller sees it.
    gameWide(world(), GameWide::NextWaveRequest) = 0;
    frame = 0;
    setTimer(0, kReleaseHold);
}

void NextWaveButton::onTimer(int timer) {
    if (timer == 0) frame = 0;
}

void registerNextWaveButton(tr::World& world) {
    world.defineKind<NextWaveButton>(kind_name::kNextWave,
                                     {.sprite = "spr_btn_nextwave", .layer = layer::kControls});
}

}  // namespace game
