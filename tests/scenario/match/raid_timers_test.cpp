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

constexpr int kSeeds = 12;
constexpr int kFirings = 6;

class RaidTimersOverSeeds : public testing::TestWithParam<const game::DifficultyRow*> {};

TEST_P(RaidTimersOverSeeds, FirstDelaysStayWithinTheirBoundsAndUseTheirSpread) {
    const game::DifficultyRow& row = *GetParam();
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE("timer " + std::to_string(t));
        const game::RaidTimer& r = row.raids[static_cast<size_t>(t)];
        std::vector<double> seen;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Scenario s({.seed = static_cast<std::uint64_t>(seed), .screen = row.screen});
            seen.push_back(
                entityOf(s.dump(), row.controllerKind)["timers"][std::to_string(t)].get<double>());
        }
        for (double v : seen) {
            EXPECT_GE(v, r.firstBase);
            EXPECT_LE(v, r.firstBase + r.firstSpread);
        }
        auto [lo, hi] = std::minmax_element(seen.begin(), seen.end());
        EXPECT_GT(*hi - *lo, r.firstSpread / 3) << "a fresh draw for every match";
    }
}

TEST_P(RaidTimersOverSeeds, EachFiringMakesItsRaidAndReArmsWithinTheRepeatBounds) {
    const game::DifficultyRow& row = *GetParam();
    std::vector<std::vector<double>> repeats(4);
    for (int seed = 1; seed <= 4; ++seed) {
        Scenario s({.seed = static_cast<std::uint64_t>(seed), .screen = row.screen});
        s.run("set lives 100000");
        tr::Entity* controller = s.world().first("controller");
        ASSERT_NE(controller, nullptr);
        for (int t = 0; t < 4; ++t) {
            const game::RaidTimer& r = row.raids[static_cast<size_t>(t)];
            SCOPED_TRACE(std::string(r.kind) + " seed " + std::to_string(seed));
            std::set<double> heights;
            for (int k = 0; k < kFirings; ++k) {
                controller->setTimer(t, 1);
                s.run("step 1");
                Json d = s.dump();
                double again =
                    entityOf(d, row.controllerKind)["timers"][std::to_string(t)].get<double>();
                EXPECT_GE(again, r.repeatBase);
                EXPECT_LE(again, r.repeatBase + r.repeatSpread);
                repeats[static_cast<size_t>(t)].push_back(again);
                std::vector<Json> raids = Scenario::entitiesOf(d, r.kind);
                ASSERT_EQ(raids.size(), static_cast<size_t>(k + 1)) << "earlier ones do not wait";
                const Json& made = raids.back();
                if (r.entersBesideController) {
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
            if (r.entersBesideController) {
                EXPECT_EQ(heights.size(), static_cast<size_t>(kFirings)) << "a fresh height each";
            }
        }
    }
    for (int t = 0; t < 4; ++t) {
        const auto& v = repeats[static_cast<size_t>(t)];
        auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        EXPECT_GT(*hi - *lo, row.raids[static_cast<size_t>(t)].repeatSpread / 3)
            << "a fresh draw at every firing, timer " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Battlefields, RaidTimersOverSeeds, testing::ValuesIn(everyDifficulty()),
                         nameOf);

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
