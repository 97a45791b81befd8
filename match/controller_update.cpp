// The controller's update: its difficulty's steps, in their order, and the wave starts they
// lead to.
#include "match/controller.h"

#include "common/layout.h"
#include "match/game_scripts.h"
#include "profile/achievement_rules.h"
#include "profile/profile.h"
#include "runtime/world.h"
#include "turrets/turret.h"

namespace game {

namespace {

// What a record step compares with its record.
enum class RecordSource {
    WavesReached,    // `waveach`
    GoldThisMatch,   // easy its own gold; the others the copy made earlier in the update
    SoldiersKilled,  // `soldiercounter`
    ElitesKilled,    // `elitecounter`
    BossesKilled,    // `bosscounter`
};

// A step that raises a profile record: the game-wide value holding it, its profile key and
// what it is compared with.
struct RecordStep {
    UpdateStep step;
    const char* record;
    const char* key;
    RecordSource source;
};

constexpr RecordStep kRecordSteps[] = {
    {.step = UpdateStep::EasyWaveRecord,
     .record = "highwaveeasy",
     .key = "Stat1",
     .source = RecordSource::WavesReached},
    {.step = UpdateStep::MediumWaveRecord,
     .record = "highwavemedium",
     .key = "Stat2",
     .source = RecordSource::WavesReached},
    {.step = UpdateStep::HardWaveRecord,
     .record = "highwavehard",
     .key = "Stat3",
     .source = RecordSource::WavesReached},
    {.step = UpdateStep::ExtremeWaveRecord,
     .record = "highwaveextreme",
     .key = "Stat4",
     .source = RecordSource::WavesReached},
    {.step = UpdateStep::GoldRecord,
     .record = "goldinonematch",
     .key = "Stat5",
     .source = RecordSource::GoldThisMatch},
    {.step = UpdateStep::SoldierKillRecord,
     .record = "soldierkilled",
     .key = "Stat7",
     .source = RecordSource::SoldiersKilled},
    {.step = UpdateStep::EliteKillRecord,
     .record = "elitekilled",
     .key = "Stat8",
     .source = RecordSource::ElitesKilled},
    {.step = UpdateStep::BossKillRecord,
     .record = "bosskilled",
     .key = "Stat9",
     .source = RecordSource::BossesKilled},
};

const RecordStep* recordStep(UpdateStep step) {
    for (const RecordStep& r : kRecordSteps)
        if (r.step == step) return &r;
    return nullptr;
}

// A step that tests one achievement (the two earned at a kill have no step).
struct AchievementStep {
    UpdateStep step;
    profile::Achievement achievement;
};

constexpr AchievementStep kAchievementSteps[] = {
    {.step = UpdateStep::EasyWave60Achievement,
     .achievement = profile::Achievement::EasyDomination},
    {.step = UpdateStep::MediumWave50Achievement,
     .achievement = profile::Achievement::MediumDomination},
    {.step = UpdateStep::HardWave40Achievement,
     .achievement = profile::Achievement::HardDomination},
    {.step = UpdateStep::ExtremeWave30Achievement,
     .achievement = profile::Achievement::ExtremeDomination},
    {.step = UpdateStep::Gold5000Achievement, .achievement = profile::Achievement::Gold5000},
    {.step = UpdateStep::BlueOnlyAchievement, .achievement = profile::Achievement::BlueMaster},
    {.step = UpdateStep::RedOnlyAchievement, .achievement = profile::Achievement::RedMaster},
    {.step = UpdateStep::GreenOnlyAchievement, .achievement = profile::Achievement::GreenMaster},
    {.step = UpdateStep::NoUpgradeAchievement,
     .achievement = profile::Achievement::NoUpgradeMaster},
};

const AchievementStep* achievementStep(UpdateStep step) {
    for (const AchievementStep& a : kAchievementSteps)
        if (a.step == step) return &a;
    return nullptr;
}

double recordCandidate(const Controller& c, RecordSource source) {
    const tr::Globals& g = c.world().globals();
    switch (source) {
        case RecordSource::WavesReached:
            return g.get("waveach");
        case RecordSource::GoldThisMatch:
            return c.row().difficulty == Difficulty::Easy ? c.money : g.get("goldinmatch");
        case RecordSource::SoldiersKilled:
            return g.get("soldiercounter");
        case RecordSource::ElitesKilled:
            return g.get("elitecounter");
        case RecordSource::BossesKilled:
            return g.get("bosscounter");
    }
    return 0;
}

}  // namespace

void Controller::onUpdate() {
    for (UpdateStep step : row_->order) runStep(step);
}

void Controller::onKeyPress(tr::Key key) {
    if (key == tr::Key::Space && wave_enemies == 0) advanceWave(row_->space);
}

void Controller::runStep(UpdateStep step) {
    tr::World& w = world();
    tr::Globals& g = w.globals();
    if (const RecordStep* r = recordStep(step)) {
        profile::updateRecord(w, r->record, r->key, recordCandidate(*this, r->source));
        return;
    }
    if (const AchievementStep* a = achievementStep(step)) {
        profile::testAchievement(w, a->achievement);
        return;
    }
    switch (step) {
        case UpdateStep::DropVanishedSelection:
            if (!w.exists(selection)) selection = tr::EntityRef{};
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
        case UpdateStep::ExactGold5000Achievement:
            profile::testExactGold(w, money);
            break;
        default:
            break;
    }
}

void Controller::clearSelectionOnPress(bool left) {
    tr::World& w = world();
    const tr::InputFrame& in = w.input();
    if (left ? !in.leftPressed : !in.rightPressed) return;
    if (left) {
        // A press on a turret or a control keeps the selection for their release handlers.
        // Resolved here, not kept: a loaded controller never runs its creation. A kind or
        // family that is not part of this build resolves to nothing.
        for (const char* name : {"turret_parent", "btn_parent", "sell", "upgrade"}) {
            tr::Selector s = w.kinds().resolve(name);
            if (s.valid() && w.at(s, in.pointerX, in.pointerY)) return;
        }
    }
    selection = tr::EntityRef{};
    deselectTurrets(w);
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

}  // namespace game
