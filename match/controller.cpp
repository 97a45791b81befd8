/*
 * Runs a match from its creation to its restart. Creation resets the match values and arms four
 * raid timers, each of which spawns its raider and arms itself again. The end of each frame checks
 * the lives; once they run out, the score is set, the wave is posted and a last timer is armed,
 * which shows the leaderboard and restarts. The difficulty row supplies the starting hit points,
 * the raid timings and the order of the creation steps.
 */
#include "match/controller.h"

#include <memory>

#include "common/game_wide_values.h"
#include "common/kind_names.h"
#include "common/layers.h"
#include "common/layout.h"
#include "common/sound_volumes.h"
#include "match/game_scripts.h"
#include "runtime/world/world.h"

namespace game {

namespace {

// Lies outside 0 to 3, the timer numbers that double as indexes into the row's raids.
constexpr int kGameOverTimer = 10;
constexpr double kGameOverDelay = 30;

}  // namespace

void Controller::onCreate() {
    tr::World& w = world();
    const tr::Box virtualKey{layout::kVirtualKeyX, layout::kVirtualKeyY,
                             layout::kVirtualKeyX + layout::kVirtualKeySize,
                             layout::kVirtualKeyY + layout::kVirtualKeySize};
    // The row decides whether the key or the advert comes first, so the two calls must not be
    // merged across cases.
    switch (row_->virtualKey) {
        case VirtualKeyAt::BeforeLaunchAd:
            w.addVirtualKey(virtualKey, tr::Key::Space);
            raiseLaunchAdvert(w);
            break;
        case VirtualKeyAt::AfterLaunchAd:
            raiseLaunchAdvert(w);
            w.addVirtualKey(virtualKey, tr::Key::Space);
            break;
        case VirtualKeyAt::None:
            break;
    }

    w.audio().stop("sndMenu");
    w.audio().setVolume(sounds::kPiercingShot, 0.5);
    w.audio().loop("sndInGame");

    hitPointBase = row_->startHitPointBase;
    money = 400;
    selection = tr::EntityRef{};
    wave = 0;
    androidsToCome = 0;
    waveClock = 0;
    // Must be above zero before the first end of frame, or the check there would end the match at
    // once.
    gameWide(w, GameWide::Lives) = 10;
    gameWide(w, GameWide::Score) = 0;
    bonus = 0;

    for (int t = 0; t < 4; ++t) armRaidTimer(t, true);

    if (row_->launchAdLast) raiseLaunchAdvert(w);
}

void Controller::armRaidTimer(int timer, bool first) {
    const RaidTimer& r = row_->raids[timer];
    double base = first ? r.firstBase : r.repeatBase;
    double spread = first ? r.firstSpread : r.repeatSpread;
    // With a base of 600 and a spread of 300, the wait is 600 plus a random draw up to 300. The
    // first wait and the later ones use separate pairs.
    setTimer(timer, base + world().random().upTo(spread));
}

void Controller::onTimer(int timer) {
    tr::World& w = world();
    // Tested before the range check below, which would discard this timer.
    if (timer == kGameOverTimer) {
        w.leaderboard().show();
        w.restart();
        return;
    }
    if (timer < 0 || timer > 3) return;
    const RaidTimer& r = row_->raids[timer];
    // Aircraft enter beside the controller at a fresh height; tanks take the road at its entry.
    if (r.entersBesideController)
        w.create(r.kind, x() + 1, w.random().between(16, 424));
    else
        w.create(r.kind, layout::kEntryX, layout::kEntryY);
    armRaidTimer(timer, false);
}

void Controller::onEndFrame() {
    // Runs once, when lives first reach zero; a leak during the delay does not restart it.
    if (!gameOverDone_ && world().globals().at(slots_.lives) <= 0) gameOver();
}

Controller::Controller(const DifficultyRow& row, const GameNames& names, const tr::Globals& globals)
    : MatchController(row.road), row_(&row), names_(names), slots_(globals) {}

// The flag is stored with the record so that a game loaded during the final delay, with lives
// already at zero, does not post its wave again and restart the delay.
void Controller::fields(tr::FieldVisitor& v) {
    MatchController::fields(v);
    v.hidden("game_over_done", gameOverDone_);
}

void Controller::gameOver() {
    gameOverDone_ = true;
    // Wave 12 with a bonus of 3 scores 15, while the leaderboard post below takes the wave alone.
    gameWide(world(), GameWide::Score) = wave + bonus;
    postWaveToLeaderboard(world(), wave);
    setTimer(kGameOverTimer, kGameOverDelay);
}

void registerControllerKinds(tr::World& world, const GameNames& names) {
    for (const DifficultyRow& row : difficulties())
        world.defineKind<Controller>(
            row.controllerKind, {.families = {family::kController}, .layer = layer::kHud},
            [&row, &names, &world] {
                // The factory holds references, so the row, the names and the world must outlive
                // the registered kind.
                return std::make_unique<Controller>(row, names, world.globals());
            });
}

}  // namespace game
