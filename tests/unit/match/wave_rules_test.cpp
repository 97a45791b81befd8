// The wave arithmetic as tables: every difficulty and path, the wave sizes and the clock.
#include "match/wave_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "match/difficulty.h"
#include "tests/support/battlefield_rules.h"
#include "tests/support/case_names.h"

using game::Difficulty;
using game::difficultyRow;
using game::waves::WaveCounters;

namespace {

// Pins the wave arithmetic to literal numbers. A table with one row for each pairing of difficulty
// and path drives two tests: one compares the rule's constants, the other applies advance to a
// fixed set of counters. The plain tests then cover the wave size, the clock that starts waves and
// releases androids update by update, and the countdown. The clock tests each own a WaveCounters,
// which advance and tickClock change in place.
struct AdvanceCase {
    Difficulty difficulty;
    const char* path;
    double haxIncrement;
    double factor;
    double cap;
    bool countsWaveach;
    bool posts;
};

// A path that is none of the three named here falls through to the request rule, so the table has
// to spell its paths exactly. The result refers into row, which must outlive it.
const game::waves::AdvanceRule& ruleOf(const game::DifficultyRow& row, const std::string& path) {
    if (path == "timed") return row.timed;
    if (path == "space") return row.space;
    if (path == "joystick") return row.joystick;
    return row.request;
}

// googletest needs a unique name for each case in a suite, which holds because every pair of
// difficulty and path stands in the table once.
std::string caseName(const AdvanceCase& c) {
    return testing_support::caseName(c.difficulty) + "_" + c.path;
}

class AdvanceTable : public testing::TestWithParam<AdvanceCase> {};

TEST_P(AdvanceTable, RuleHoldsTheConstantsOfItsDifficultyAndPath) {
    const AdvanceCase& c = GetParam();
    const auto& r = ruleOf(difficultyRow(c.difficulty), c.path);
    EXPECT_EQ(r.hitPointBaseIncrement, c.haxIncrement);
    EXPECT_EQ(r.sizeFactor, c.factor);
    EXPECT_EQ(r.sizeCap, c.cap);
    EXPECT_EQ(r.countsTowardWavesReached, c.countsWaveach);
    EXPECT_EQ(r.postsToLeaderboard, c.posts);
}

TEST_P(AdvanceTable, AdvanceFromWaveNineGrowsEveryCounter) {
    const AdvanceCase& c = GetParam();
    // The clock starts at 777 so that its reset to 0 shows, and wavesReached differs from wave so
    // that the two cannot be mixed up.
    WaveCounters w{.hitPointBase = 20,
                   .wave = 9,
                   .waveClock = 777,
                   .androidsToCome = 0,
                   .currentWaveSize = 5,
                   .wavesReached = 4};
    game::waves::advance(w, ruleOf(difficultyRow(c.difficulty), c.path));
    EXPECT_EQ(w.hitPointBase, 20 + c.haxIncrement);
    EXPECT_EQ(w.wave, 10);
    EXPECT_EQ(w.wavesReached, c.countsWaveach ? 5 : 4);
    EXPECT_EQ(w.waveClock, 0);
    // The size comes from the new wave number, 10, not from 9: Easy timed gives 3 + floor(3) = 6
    // and Extreme space gives 3 + floor(12) = 15. No row reaches its cap at this wave; the
    // WaveSize test covers the caps.
    EXPECT_EQ(w.androidsToCome, std::min(3 + std::floor(10 * c.factor), c.cap));
    EXPECT_EQ(w.currentWaveSize, w.androidsToCome);
}

// The request rows are the same for all four difficulties. A joystick row repeats the numbers of
// its space row, but has both flags the other way round.
INSTANTIATE_TEST_SUITE_P(
    EveryDifficultyAndPath, AdvanceTable,
    testing::Values(AdvanceCase{Difficulty::Easy, "timed", 3, 0.3, 15, true, false},
                    AdvanceCase{Difficulty::Easy, "space", 3, 0.3, 15, true, false},
                    AdvanceCase{Difficulty::Easy, "joystick", 3, 0.3, 15, false, true},
                    AdvanceCase{Difficulty::Easy, "request", 3, 0.3, 15, true, true},
                    AdvanceCase{Difficulty::Medium, "timed", 4, 0.6, 25, true, false},
                    AdvanceCase{Difficulty::Medium, "space", 4, 0.6, 25, true, false},
                    AdvanceCase{Difficulty::Medium, "joystick", 4, 0.6, 25, false, true},
                    AdvanceCase{Difficulty::Medium, "request", 3, 0.3, 15, true, true},
                    AdvanceCase{Difficulty::Hard, "timed", 4, 0.7, 50, true, false},
                    AdvanceCase{Difficulty::Hard, "space", 5, 1.1, 50, true, false},
                    AdvanceCase{Difficulty::Hard, "joystick", 5, 1.1, 50, false, true},
                    AdvanceCase{Difficulty::Hard, "request", 3, 0.3, 15, true, true},
                    AdvanceCase{Difficulty::Extreme, "timed", 4, 0.8, 60, true, false},
                    AdvanceCase{Difficulty::Extreme, "space", 4, 1.2, 70, true, false},
                    AdvanceCase{Difficulty::Extreme, "joystick", 4, 1.2, 70, false, true},
                    AdvanceCase{Difficulty::Extreme, "request", 3, 0.3, 15, true, true}),
    testing_support::NameEachCase());

struct SizeCase {
    double wave, factor, cap, size;
};

// The expected sizes follow 3 + floor(wave * factor), held at the cap. With factor 0.3 and cap 15,
// wave 39 gives 3 + floor(11.7) = 14, wave 40 gives 3 + 12 = 15, and wave 90 stays at 15.
TEST(WaveSize, GrowsWithTheWaveUpToTheCap) {
    const SizeCase cases[] = {
        {1, 0.3, 15, 3},   {3, 0.3, 15, 3},   {4, 0.3, 15, 4},   {6, 0.3, 15, 4},
        {39, 0.3, 15, 14}, {40, 0.3, 15, 15}, {90, 0.3, 15, 15}, {10, 0.6, 25, 9},
        {36, 0.6, 25, 24}, {37, 0.6, 25, 25},                     // medium timed caps at 37
        {67, 0.7, 50, 49}, {68, 0.7, 50, 50},                     // hard timed at 68
        {71, 0.8, 60, 59}, {72, 0.8, 60, 60},                     // extreme timed at 72
        {48, 0.8, 60, 41}, {31, 1.2, 70, 40}, {32, 1.2, 70, 41},  // beyond one period's 40
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(game::waves::waveSize(c.wave, c.factor, c.cap), c.size)
            << "wave " << c.wave << " factor " << c.factor;
}

TEST(WaveClock, TimedAdvanceComesInTheUpdateAfterThePeriodIsFull) {
    for (const auto& rules : testing_support::kBattlefieldRules) {
        const auto& row = difficultyRow(rules.difficulty);
        WaveCounters w{.hitPointBase = row.startHitPointBase};
        int updates = 0;
        // The limit makes a clock that never advances fail the test instead of hanging it.
        while (w.wave == 0 && updates < 100000) {
            game::waves::tickClock(w, row.period, row.timed);
            ++updates;
        }
        // The clock fills during the first period updates and the next one advances: a period of
        // 600 takes 601. That update resets the clock to 0 and then counts itself, which leaves 1.
        EXPECT_EQ(updates, rules.period + 1) << rules.screen;
        EXPECT_EQ(w.waveClock, 1) << "the advancing update counts as the first frame";
        EXPECT_EQ(row.startHitPointBase, rules.startHax) << rules.screen;
        EXPECT_EQ(w.hitPointBase, rules.waveOneHax) << rules.screen;
        EXPECT_EQ(w.wavesReached, 1);
    }
}

TEST(WaveClock, AndroidsOfAWaveComeEveryFifteenFramesFromTheAdvance) {
    const auto& easy = difficultyRow(Difficulty::Easy);
    WaveCounters w;
    game::waves::advance(w, easy.space);  // wave 1: three androids, wave_time 0
    std::vector<double> spawnTimes;
    // A hundred updates run well past the third spawn at 45, so a fourth android would show in the
    // list.
    for (int i = 0; i < 100; ++i)
        if (game::waves::tickClock(w, easy.period, easy.timed).spawnAndroid)
            spawnTimes.push_back(w.waveClock);
    EXPECT_EQ(spawnTimes, (std::vector<double>{15, 30, 45}));
    EXPECT_EQ(w.androidsToCome, 0);
}

TEST(WaveClock, ANewTimedWaveDropsTheAndroidsNotYetCreated) {
    const auto& extreme = difficultyRow(Difficulty::Extreme);
    WaveCounters w{.wave = 47};
    game::waves::advance(w, extreme.timed);  // wave 48: 41 androids, 40 fit in 600 frames
    int spawned = 0;
    for (int i = 0; i < 600; ++i)
        spawned += game::waves::tickClock(w, 600, extreme.timed).spawnAndroid;
    // Wave 48 has 3 + floor(38.4) = 41 androids, but one every 15 frames makes only 600 / 15 = 40,
    // so one is still to come and a manual advance is refused.
    EXPECT_EQ(spawned, 40);
    EXPECT_EQ(w.androidsToCome, 1);
    EXPECT_FALSE(game::waves::manualAdvanceAllowed(w));
    game::waves::tickClock(w, 600, extreme.timed);
    EXPECT_EQ(w.wave, 49);
    // 3 + floor(49 * 0.8) = 42: the new size replaces the one android left over; adding to it
    // would give 43.
    EXPECT_EQ(w.androidsToCome, 42);
}

TEST(Countdown, ShowsWholeSecondsLeftOfTheTimedPeriod) {
    struct Case {
        double period, waveTime, shown;
    };
    const Case cases[] = {{2400, 0, 40},   {2400, 1, 39},   {2400, 60, 39}, {2400, 61, 38},
                          {2400, 2341, 0}, {2400, 2400, 0}, {600, 0, 10},   {600, 1, 9},
                          {1800, 1, 29},   {1200, 1, 19}};
    // The seconds left are rounded down at 60 frames each: 2400 at 1 leaves 2399 / 60 = 39.98,
    // shown as 39, and at 2341 the last 59 frames show 0.
    for (const Case& c : cases)
        EXPECT_EQ(game::waves::countdownSeconds(c.period, c.waveTime), c.shown)
            << c.period << " at " << c.waveTime;
}

}  // namespace
