// The controller's update: its difficulty's steps, in their order, and the wave starts they
// lead to.
#include "match/controller.h"

#include <iterator>

#include "common/game_wide_values.h"
#include "common/layout.h"
#include "match/game_scripts.h"
#include "profile/achievement_rules.h"
#include "profile/profile.h"
#include "runtime/world/world.h"
#include "turrets/actions.h"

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

// The name of the value a record step compares with its record (easy's gold aside).
const char* candidateName(RecordSource source) {
    switch (source) {
        case RecordSource::WavesReached:
            return "waveach";
        case RecordSource::GoldThisMatch:
            return "goldinmatch";
        case RecordSource::SoldiersKilled:
            return "soldiercounter";
        case RecordSource::ElitesKilled:
            return "elitecounter";
        case RecordSource::BossesKilled:
            return "bosscounter";
    }
    return "";
}

static_assert(std::size(kRecordSteps) == Controller::kRecordCount);

}  // namespace

Controller::Slots::Slots(const tr::Globals& g)
    : achievements(g),
      nextWaveRequest(slotOf(g, GameWide::NextWaveRequest)),
      waveToPost(slotOf(g, GameWide::WaveToPost)),
      goldThisMatch(slotOf(g, GameWide::GoldThisMatch)),
      currentWaveSize(slotOf(g, GameWide::CurrentWaveSize)),
      wavesReached(slotOf(g, GameWide::WavesReached)),
      lives(slotOf(g, GameWide::Lives)) {
    for (size_t i = 0; i < kRecordCount; ++i) {
        records[i] = g.slot(kRecordSteps[i].record);
        candidates[i] = g.slot(candidateName(kRecordSteps[i].source));
    }
}

void Controller::onUpdate() {
    for (UpdateStep step : row_->order) runStep(step);
}

void Controller::onKeyPress(tr::Key key) {
    if (key == tr::Key::Space && androidsToCome == 0) advanceWave(row_->space);
}

void Controller::runStep(UpdateStep step) {
    tr::World& w = world();
    tr::Globals& g = w.globals();
    const Slots& s = slots_;
    if (const RecordStep* r = recordStep(step)) {
        const size_t i = static_cast<size_t>(r - kRecordSteps);
        // Easy compares its own gold, the others the copy made earlier in the update.
        const bool ownGold =
            r->source == RecordSource::GoldThisMatch && row_->difficulty == Difficulty::Easy;
        const double candidate = ownGold ? money : g.at(s.candidates[i]);
        profile::updateRecord(w, s.records[i], r->key, candidate);
        return;
    }
    if (const AchievementStep* a = achievementStep(step)) {
        profile::testAchievement(w, a->achievement, s.achievements);
        return;
    }
    switch (step) {
        case UpdateStep::DropVanishedSelection:
            forgetVanishedSelection(w, *this);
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
            if (w.input().joystickButton1 && androidsToCome == 0) advanceWave(row_->joystick);
            break;
        case UpdateStep::NextWaveRequest:
            if (g.at(s.nextWaveRequest) == 1) {
                if (androidsToCome == 0) advanceWave(row_->request);
                // A request that cannot act is dropped, not kept for later.
                g.at(s.nextWaveRequest) = 0;
            }
            break;
        case UpdateStep::CopyWave:
            g.at(s.waveToPost) = wave;
            break;
        case UpdateStep::CopyGold:
            g.at(s.goldThisMatch) = money;
            break;
        case UpdateStep::ExactGold5000Achievement:
            profile::testExactGold(w, money, s.achievements);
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
        // A kind or family that is not part of this build resolved to nothing.
        for (const tr::Selector s : {names_.turrets, names_.controls, names_.sell, names_.upgrade})
            if (s.valid() && w.at(s, in.pointerX, in.pointerY)) return;
    }
    clearSelection(w);
}

waves::WaveCounters Controller::counters() {
    const tr::Globals& g = world().globals();
    const Slots& s = slots_;
    return {hitPointBase,        wave, waveClock, androidsToCome, g.at(s.currentWaveSize),
            g.at(s.wavesReached)};
}

void Controller::store(const waves::WaveCounters& c) {
    hitPointBase = c.hitPointBase;
    wave = c.wave;
    waveClock = c.waveClock;
    androidsToCome = c.androidsToCome;
    tr::Globals& g = world().globals();
    const Slots& s = slots_;
    g.at(s.currentWaveSize) = c.currentWaveSize;
    g.at(s.wavesReached) = c.wavesReached;
}

void Controller::advanceWave(const waves::AdvanceRule& rule) {
    waves::WaveCounters c = counters();
    waves::advance(c, rule);
    store(c);
    if (rule.postsToLeaderboard) postWaveToLeaderboard(world(), wave);
}

void Controller::runWaveClock() {
    waves::WaveCounters c = counters();
    waves::ClockTick tick = waves::tickClock(c, row_->period, row_->timed);
    store(c);
    if (tick.spawnAndroid) world().create("android_easy", layout::kEntryX, layout::kEntryY);
}

}  // namespace game
