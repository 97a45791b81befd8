// Losing shows: a "Game over" banner with the wave reached lies over the battlefield for the
// frames between the last life and the restart, and the restart keeps its timing.
#include <gtest/gtest.h>

#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

TEST(GameOverBanner, ShowsWithTheWaveFromTheLastLifeToTheRestart) {
    Scenario s({.screen = "rm_medium2"});
    s.run("set controller.wave 6\nstep 3\n");
    EXPECT_FALSE(drew(s.dump(), "Game over")) << "not while lives are left";
    // An android at the end of the road takes the last life in this frame.
    s.run("set lives 1\nstep 1\nset lives 0\nstep 1\n");
    int bannerFrames = 1;
    Json d = s.dump();
    ASSERT_TRUE(drew(d, "Game over"));
    EXPECT_TRUE(drew(d, "Wave reached: 6"));
    while (bannerFrames < 40) {
        s.run("step 1\n");
        d = s.dump();
        if (d["screen"].get<std::string>() != "rm_medium2") break;
        ASSERT_TRUE(drew(d, "Game over")) << "frame " << bannerFrames;
        ++bannerFrames;
    }
    // The game's own 30 frames of delay: the frame that took the last life, then 29 more.
    EXPECT_EQ(bannerFrames, 30);
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_title2");
    EXPECT_FALSE(drew(d, "Game over"));
}

}  // namespace
