// The raid timers over many seeds: every first and repeat delay within its bounds and spread
// over them, each firing making its kind at its entry, aircraft at a fresh height each time.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/scenario/match/match_scenario.h"

using namespace match_test;

namespace {

// Draws of every delay: enough that they come near both ends of its range.
constexpr int kDraws = 60;
// Of the repeat firings, the first ones of each seed are looked at in full in a dump.
constexpr int kSeeds = 4;
constexpr int kFiringsLookedAt = 6;

using testing_support::RaidDelays;

// The draws lie within base to base + spread, and fill it: the lowest and the highest within a
// fifth of the spread of its ends, so a base or a spread off by a fifth of the spread fails.
void expectDrawsFill(const std::vector<double>& draws, double base, double spread) {
    for (double v : draws) {
        EXPECT_GE(v, base);
        EXPECT_LE(v, base + spread);
    }
    auto [lo, hi] = std::minmax_element(draws.begin(), draws.end());
    EXPECT_LT(*lo, base + spread / 5) << "the base is reached";
    EXPECT_GT(*hi, base + spread * 4 / 5) << "the whole spread is drawn from";
}

class RaidTimersOverSeeds : public testing::TestWithParam<BattlefieldRules> {};

TEST_P(RaidTimersOverSeeds, FirstDelaysFillTheirRangeMatchAfterMatch) {
    const game::DifficultyRow& row = game::difficultyRow(GetParam().difficulty);
    const auto delays = testing_support::raidDelaysOf(GetParam().difficulty);
    Scenario s({.screen = row.screen});
    std::vector<std::vector<double>> first(4);
    for (int match = 0; match < kDraws; ++match) {
        if (match > 0) s.run(std::string("goto ") + row.screen);
        const tr::Entity* controller = s.world().first("controller");
        ASSERT_NE(controller, nullptr);
        for (int t = 0; t < 4; ++t) first[static_cast<size_t>(t)].push_back(controller->timer(t));
    }
    for (const RaidDelays& r : delays) {
        SCOPED_TRACE(r.kind);
        expectDrawsFill(first[static_cast<size_t>(r.timer)], r.firstBase, r.firstSpread);
    }
}

TEST_P(RaidTimersOverSeeds, EachFiringMakesItsRaidAndReArmsWithinTheRepeatBounds) {
    const game::DifficultyRow& row = game::difficultyRow(GetParam().difficulty);
    const auto delays = testing_support::raidDelaysOf(GetParam().difficulty);
    std::vector<std::vector<double>> repeats(4);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Scenario s({.seed = static_cast<std::uint64_t>(seed), .screen = row.screen});
        s.run("set lives 100000");
        tr::Entity* controller = s.world().first("controller");
        ASSERT_NE(controller, nullptr);
        for (int t = 0; t < 4; ++t) {
            const RaidDelays& r = delays[static_cast<size_t>(t)];
            const bool aircraft = row.raids[static_cast<size_t>(t)].entersBesideController;
            SCOPED_TRACE(std::string(r.kind) + " seed " + std::to_string(seed));
            std::set<double> heights;
            for (int k = 0; k < kDraws / kSeeds; ++k) {
                controller->setTimer(t, 1);
                s.run("step 1");
                repeats[static_cast<size_t>(t)].push_back(controller->timer(t));
                if (k >= kFiringsLookedAt) continue;
                Json d = s.dump();
                EXPECT_EQ(
                    entityOf(d, row.controllerKind)["timers"][std::to_string(t)].get<double>(),
                    controller->timer(t));
                std::vector<Json> raids = Scenario::entitiesOf(d, r.kind);
                ASSERT_EQ(raids.size(), static_cast<size_t>(k + 1)) << "earlier ones do not wait";
                const Json& made = raids.back();
                if (aircraft) {
                    // One pixel right of the controller, then one frame of flight.
                    EXPECT_NEAR(made["x"].get<double>(),
                                controller->x() + 1 + made["hspeed"].get<double>(), 1e-9);
                    EXPECT_GE(made["y"].get<double>(), 16);
                    EXPECT_LE(made["y"].get<double>(), 424);
                    heights.insert(made["y"].get<double>());
                } else {
                    EXPECT_EQ(made["path"].get<std::string>(), row.road);
                }
            }
            if (aircraft) {
                EXPECT_EQ(heights.size(), static_cast<size_t>(kFiringsLookedAt))
                    << "a fresh height each";
            }
        }
    }
    for (const RaidDelays& r : delays) {
        SCOPED_TRACE(r.kind);
        expectDrawsFill(repeats[static_cast<size_t>(r.timer)], r.repeatBase, r.repeatSpread);
    }
}

INSTANTIATE_TEST_SUITE_P(Battlefields, RaidTimersOverSeeds, testing::ValuesIn(kBattlefieldRules),
                         NameEachCase());

// The whole count runs: the raid comes in the frame its delay ends, not one earlier.
TEST(RaidTimers, TheFirstAircraftOnExtremeComesInTheFrameItsDelayEnds) {
    Scenario s({.seed = 3, .screen = "rm_extreme3"});
    const int delay =
        static_cast<int>(entityOf(s.dump(), "controller_extreme")["timers"]["0"].get<double>());
    s.run("set lives 100000\nstep " + std::to_string(delay - 1));
    EXPECT_TRUE(Scenario::entitiesOf(s.dump(), "aircraft").empty());
    s.run("step 1");
    EXPECT_EQ(Scenario::entitiesOf(s.dump(), "aircraft").size(), 1u);
}

}  // namespace
