// After a match, the title screen sums it up until a button or key is pressed.
#include <gtest/gtest.h>

#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

bool summarised(const Json& d) {
    for (const std::string& t : textsOf(d))
        if (t.rfind("Last match: ", 0) == 0) return true;
    return false;
}

TEST(MatchSummary, TheTitleSumsUpTheMatchThatEnded) {
    struct Case {
        const char* what;
        const char* screen;
        std::string play;  // ends with the match over and the title screen open
        std::vector<std::string> shown, notShown;
    } cases[] = {
        // A fresh profile: the gold held at the start is a record already.
        {"a game over that raised four records",
         "rm_easy2",
         "set controller.wave 4\nset waveach 4\nset soldiercounter 5\nset elitecounter 2\n"
         "step 1\nset lives 0\nstep 40\n",
         {"Last match: Easy", "Wave reached: 4", "Enemies destroyed: 7", "New best wave!",
          "New best: androids destroyed!", "New best: elite enemies destroyed!",
          "New best gold in a match!", "Press any key or button"},
         {"New best: large tanks destroyed!"}},
        {"a return to the menu that raised none",
         "rm_hard3",
         "set goldinonematch 1000\nstep 5\nanswer yes\npointer @btn_menu\nstep 1\nclick\n"
         "step 90\n",
         {"Last match: Hard", "Wave reached: 0", "Enemies destroyed: 0"},
         {"New best wave!", "New best: androids destroyed!", "New best gold in a match!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s({.screen = c.screen});
        s.run(c.play);
        Json d = s.dump();
        ASSERT_EQ(d["screen"].get<std::string>(), "rm_title2");
        for (const auto& l : c.shown) EXPECT_TRUE(drew(d, l)) << l;
        for (const auto& l : c.notShown) EXPECT_FALSE(drew(d, l)) << l;
        // It stays until a press after its first second, which puts it away.
        s.run("step 60\n");
        EXPECT_TRUE(summarised(s.dump()));
        s.run("pointer 10 10\nclick\n");
        EXPECT_FALSE(summarised(s.dump()));
    }
}

TEST(MatchSummary, NoneBeforeTheFirstMatch) {
    Scenario s;
    s.run("step 2\n");
    EXPECT_FALSE(summarised(s.dump()));
}

// Space hammered through the end of the battle and the first second on the title, and a button
// held down through the restart and let go later, leave it up; the first fresh press after
// that second puts it away.
TEST(MatchSummary, OnlyAFreshPressAfterItsFirstSecondPutsItAway) {
    Scenario s({.screen = "rm_easy2"});
    s.run("pointer 400 300\npress left\nstep 2\nset lives 0\n");
    int titleFrames = 0;
    for (int i = 0; i < 100 && titleFrames < 59; ++i) {
        s.run("key space\nstep 1\n");
        const Json d = s.dump();
        if (d["screen"].get<std::string>() != "rm_title2") continue;
        ++titleFrames;
        ASSERT_TRUE(summarised(d)) << "title frame " << titleFrames;
    }
    ASSERT_EQ(titleFrames, 59) << "the game over did not lead to the title";
    s.run("step 5\nrelease left\nstep 1\n");
    EXPECT_TRUE(summarised(s.dump())) << "letting go of a held button is no press";
    s.run("key enter\nstep 1\n");
    EXPECT_FALSE(summarised(s.dump()));
}

TEST(MatchSummary, TheKeyThatPutsItAwayStillDoesItsWork) {
    Scenario s({.screen = "rm_medium2"});
    s.run("step 2\ngoto rm_title2\nstep 1\n");
    EXPECT_TRUE(summarised(s.dump()));
    s.run("key backspace\nstep 1\n");
    Json d = s.dump();
    EXPECT_EQ(Scenario::eventsOf(d, "quit").size(), 1u) << "backspace on the title quits";
}

}  // namespace
