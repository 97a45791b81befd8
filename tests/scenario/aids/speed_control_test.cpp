// The speed control in the HUD row and the F key; every match starts at 1x.
#include <gtest/gtest.h>

#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

TEST(SpeedControl, FAndAClickStepThroughOneTwoThreeTimes) {
    Scenario s({.screen = "rm_easy2"});
    s.run("create piercing_cannon 300 200\npointer 300 200\nclick\nstep 1\n");
    EXPECT_TRUE(drew(s.dump(), "1x"));
    EXPECT_EQ(s.world().pace(), 1);
    s.run("key f\nstep 1\n");
    EXPECT_TRUE(drew(s.dump(), "2x"));
    EXPECT_EQ(s.world().pace(), 2);
    // A click on the control is the control's alone: the selection stays.
    s.run("pointer 520 15\nclick\n");
    Json d = s.dump();
    EXPECT_TRUE(drew(d, "3x"));
    EXPECT_EQ(s.world().pace(), 3);
    EXPECT_NE(selection(d), tr::kNoEntity);
    s.run("key f\nstep 1\n");
    EXPECT_TRUE(drew(s.dump(), "1x"));
    EXPECT_EQ(s.world().pace(), 1);
}

TEST(SpeedControl, EveryMatchStartsAtOneTimes) {
    for (const char* next : {"rm_medium2", "rm_title2"}) {
        SCOPED_TRACE(next);
        Scenario s({.screen = "rm_easy2"});
        s.run("key f\nkey f\nstep 1\n");
        s.run("key f\nstep 1\n");
        EXPECT_EQ(s.world().pace(), 3);
        s.run(std::string("goto ") + next + "\nstep 1\n");
        EXPECT_EQ(s.world().pace(), 1);
    }
}

}  // namespace
