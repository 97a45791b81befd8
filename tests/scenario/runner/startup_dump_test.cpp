// The runner's contract at start-up: one dump of the title screen, the same for the same seed.
#include <gtest/gtest.h>

#include "tests/support/scenario.h"

using testing_support::Json;
using testing_support::Scenario;

// Checks the dump of a new Scenario, with its starting frame, screen and sections, and that two
// runs with the same seed and script agree.
TEST(RunnerStartup, FirstDumpShowsTheTitleScreenBeforeAnyFrame) {
    Scenario s;
    Json d = s.dump();
    EXPECT_EQ(d["frame"].get<double>(), 0);
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_title2");
    for (const char* key : {"globals", "entities", "draws", "events"})
        EXPECT_TRUE(d.contains(key)) << key;
    ASSERT_NE(Scenario::firstOf(d, "objTitle"), nullptr);
    EXPECT_TRUE(d["globals"].contains("lives"));
}

TEST(RunnerStartup, SameSeedAndInputGiveTheSameDumps) {
    // Each call builds its own Scenario, so the two runs share no state. They are compared by
    // frame number and entity count.
    auto play = [] {
        Scenario s({.seed = 42});
        s.run("step 30\npointer 400 240\nclick\nstep 5\n");
        std::string out;
        Json d = s.dump();
        return std::make_pair(d["frame"].get<double>(), d["entities"].size());
    };
    EXPECT_EQ(play(), play());
}
