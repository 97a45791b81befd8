#include "match/controller.h"

#include <charconv>
#include <cmath>

#include "game/layers.h"
#include "game/layout.h"
#include "match/game_scripts.h"
#include "match/numbered_sounds.h"
#include "profile/profile.h"
#include "runtime/field_access.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr int kGameOverTimer = 10;
constexpr double kGameOverDelay = 30;

// Whole numbers in plain decimal, a minus sign for negatives.
std::string wholeNumber(double v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(std::floor(v)));
    return std::string(buf, r.ptr);
}

}  // namespace

void Controller::onCreate() {
    tr::World& w = world();
    turrets_ = w.kinds().resolve("turret_parent");
    buttons_ = w.kinds().resolve("btn_parent");
    sell_ = w.kinds().resolve("sell");
    upgrade_ = w.kinds().resolve("upgrade");

    const tr::Box virtualKey{layout::kVirtualKeyX, layout::kVirtualKeyY,
                             layout::kVirtualKeyX + layout::kVirtualKeySize,
                             layout::kVirtualKeyY + layout::kVirtualKeySize};
    switch (row_->virtualKey) {
        case VirtualKeyAt::BeforeLaunchAd:
            w.addVirtualKey(virtualKey, tr::Key::Space);
            call_Launch_Ad(w);
            break;
        case VirtualKeyAt::AfterLaunchAd:
            call_Launch_Ad(w);
            w.addVirtualKey(virtualKey, tr::Key::Space);
            break;
        case VirtualKeyAt::None:
            break;
    }

    w.audio().stop("sndMenu");
    w.audio().setVolume(sounds::kNumber32, 0.5);
    w.audio().loop("sndInGame");

    hax = row_->startHax;
    money = 400;
    ii_select = tr::EntityRef{};
    wave = 0;
    wave_enemies = 0;
    wave_time = 0;
    w.globals()["lives"] = 10;
    w.globals()["score"] = 0;
    bonus = 0;

    for (int t = 0; t < 4; ++t) armRaidTimer(t, true);

    if (row_->launchAdLast) call_Launch_Ad(w);
}

void Controller::armRaidTimer(int timer, bool first) {
    const RaidTimer& r = row_->raids[timer];
    double base = first ? r.firstBase : r.repeatBase;
    double spread = first ? r.firstSpread : r.repeatSpread;
    setTimer(timer, base + world().random().upTo(spread));
}

void Controller::onTimer(int timer) {
    tr::World& w = world();
    if (timer == kGameOverTimer) {
        w.leaderboard().show();
        w.restart();
        return;
    }
    if (timer < 0 || timer > 3) return;
    const RaidTimer& r = row_->raids[timer];
    // A raid kind that is not part of the game yet is skipped; its timer keeps its rhythm.
    tr::Selector kind = w.kinds().resolve(r.kind);
    if (kind.kind >= 0) {
        if (r.entersBesideController)
            w.create(kind.kind, x() + 1, w.random().between(16, 424));
        else
            w.create(kind.kind, layout::kEntryX, layout::kEntryY);
    }
    armRaidTimer(timer, false);
}

void Controller::onKeyPress(tr::Key key) {
    if (key == tr::Key::Space && wave_enemies == 0) advanceWave(row_->space);
}

waves::WaveCounters Controller::counters() const {
    const tr::Globals& g = world().globals();
    return {hax, wave, wave_time, wave_enemies, g.get("ee"), g.get("waveach")};
}

void Controller::store(const waves::WaveCounters& c) {
    hax = c.hax;
    wave = c.wave;
    wave_time = c.wave_time;
    wave_enemies = c.wave_enemies;
    world().globals()["ee"] = c.ee;
    world().globals()["waveach"] = c.waveach;
}

void Controller::advanceWave(const waves::AdvanceRule& rule) {
    waves::WaveCounters c = counters();
    waves::advance(c, rule);
    store(c);
    if (rule.postsToLeaderboard) Post_to_GC(world(), wave);
}

void Controller::runWaveClock() {
    waves::WaveCounters c = counters();
    waves::ClockTick tick = waves::tickClock(c, row_->period, row_->timed);
    store(c);
    if (tick.spawnAndroid) world().create("android_easy", layout::kEntryX, layout::kEntryY);
}

void Controller::clearSelectionOnPress(bool left) {
    tr::World& w = world();
    const tr::InputFrame& in = w.input();
    if (left) {
        if (!in.leftPressed) return;
        // A press on a turret or a control keeps the selection for their release handlers.
        for (tr::Selector s : {turrets_, buttons_, sell_, upgrade_})
            if (s.valid() && w.at(s, in.pointerX, in.pointerY)) return;
    } else if (!in.rightPressed) {
        return;
    }
    ii_select = tr::EntityRef{};
    if (turrets_.valid())
        w.forEach(turrets_, [](tr::Entity& t) { tr::setFieldByName(t, "selected", "0"); });
}

void Controller::runStep(UpdateStep step) {
    tr::World& w = world();
    tr::Globals& g = w.globals();
    switch (step) {
        case UpdateStep::DropVanishedSelection:
            if (!w.exists(ii_select)) ii_select = tr::EntityRef{};
            break;
        case UpdateStep::LeftPressClear:
            clearSelectionOnPress(true);
            break;
        case UpdateStep::RightPressClear:
            clearSelectionOnPress(false);
            break;
        case UpdateStep::WaveClock:
            runWaveClock();
            break;
        case UpdateStep::JoystickAdvance:
            // Tested as held, so holding the button chains waves back to back.
            if (w.input().joystickButton1 && wave_enemies == 0) advanceWave(row_->joystick);
            break;
        case UpdateStep::NextWaveRequest:
            if (g["gonextwave"] == 1) {
                if (wave_enemies == 0) advanceWave(row_->request);
                // A request that cannot act is dropped, not kept for later.
                g["gonextwave"] = 0;
            }
            break;
        case UpdateStep::CopyWave:
            g["sendwave"] = wave;
            break;
        case UpdateStep::CopyGold:
            g["goldinmatch"] = money;
            break;
        case UpdateStep::Stat1:
            profile::updateRecord(w, "highwaveeasy", "Stat1", g["waveach"]);
            break;
        case UpdateStep::Stat2:
            profile::updateRecord(w, "highwavemedium", "Stat2", g["waveach"]);
            break;
        case UpdateStep::Stat3:
            profile::updateRecord(w, "highwavehard", "Stat3", g["waveach"]);
            break;
        case UpdateStep::Stat4:
            profile::updateRecord(w, "highwaveextreme", "Stat4", g["waveach"]);
            break;
        case UpdateStep::Stat5:
            // Easy compares its own gold; the others the copy made earlier in this update.
            profile::updateRecord(w, "goldinonematch", "Stat5",
                                  row_->difficulty == Difficulty::Easy ? money : g["goldinmatch"]);
            break;
        case UpdateStep::Stat7:
            profile::updateRecord(w, "soldierkilled", "Stat7", g["soldiercounter"]);
            break;
        case UpdateStep::Stat8:
            profile::updateRecord(w, "elitekilled", "Stat8", g["elitecounter"]);
            break;
        case UpdateStep::Stat9:
            profile::updateRecord(w, "bosskilled", "Stat9", g["bosscounter"]);
            break;
        // The achievement tests hold their places in the order; the grants come with the
        // achievement rules.
        case UpdateStep::Ach1:
        case UpdateStep::Ach2:
        case UpdateStep::Ach3:
        case UpdateStep::Ach4:
        case UpdateStep::Ach5:
        case UpdateStep::Ach6:
        case UpdateStep::Ach7:
        case UpdateStep::Ach8:
        case UpdateStep::Ach9:
        case UpdateStep::Ach10:
        case UpdateStep::Ach11:
        case UpdateStep::Ach7Exact:
            break;
    }
}

void Controller::onUpdate() {
    for (UpdateStep step : row_->order) runStep(step);
}

void Controller::onEndFrame() {
    // Runs once, when lives first reach zero; a leak during the delay does not restart it.
    if (!gameOverDone_ && world().globals()["lives"] <= 0) gameOver();
}

void Controller::gameOver() {
    gameOverDone_ = true;
    world().globals()["score"] = wave + bonus;
    Post_to_GC(world(), wave);
    setTimer(kGameOverTimer, kGameOverDelay);
}

void Controller::onDraw(tr::Draw& d) {
    static const tr::SpriteId money_icon = tr::spriteId("sprMoney");
    static const tr::SpriteId shield_icon = tr::spriteId("sprShield");
    const double lives = world().globals()["lives"];
    d.sprite(money_icon, frame, 40, 5, 0.6, 0.6, 0, tr::colors::white, 1);
    d.setColor(tr::colors::white);
    d.setAlpha(1);
    d.setFont("spritefont");
    d.setHalign(tr::HAlign::Left);
    d.text(70, 5, wholeNumber(money));
    std::string line = "Wave: ";
    line += wholeNumber(wave);
    line += " => ";
    line += wholeNumber(waves::countdownSeconds(row_->period, wave_time));
    d.text(300, 5, std::move(line));
    d.sprite(shield_icon, frame, 190, 5, 0.6, 0.6, 0, tr::colors::white, 1);
    d.text(220, 5, wholeNumber(lives));
}

void registerControllerKinds(tr::World& world) {
    for (const DifficultyRow& row : difficulties())
        world.defineKind<Controller>(row.controllerKind,
                                     {.families = {"controller"}, .layer = layer::kHud},
                                     [&row] { return std::make_unique<Controller>(row); });
}

}  // namespace game
