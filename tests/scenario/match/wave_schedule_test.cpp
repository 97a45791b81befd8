// The wave clock and the three ways to start a wave early, on every battlefield.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/scenario/match/match_scenario.h"

using namespace match_test;

namespace {

// Runs the timed-wave tests once for each row of the battlefield rules table. Each test builds its
// own Scenario, drives it with text commands such as "step 5", and reads the state back from a
// JSON dump, so no state passes from one case to the next.
class WaveClockOnEveryBattlefield : public testing::TestWithParam<BattlefieldRules> {};

// With a period P, the first P updates only count wave_time up to P. Update P+1 finds the period
// used up and advances the wave. The restarted clock then counts that same update, so wave_time
// reads 1 afterwards and not 0.
TEST_P(WaveClockOnEveryBattlefield, FirstTimedAdvanceIsThePeriodPlusOnethUpdate) {
    const BattlefieldRules& rules = GetParam();
    const game::DifficultyRow& row = game::difficultyRow(rules.difficulty);
    Scenario s({.screen = rules.screen});
    EXPECT_EQ(fieldsOf(s.dump(), row.controllerKind)["hax"].get<double>(), rules.startHax);
    s.run("step " + std::to_string(static_cast<int>(rules.period)));
    Json before = fieldsOf(s.dump(), row.controllerKind);
    // The boundary matters here: wave_time already equals the period, yet the wave must not have
    // moved. An advance at this point would be one update early.
    EXPECT_EQ(before["wave"].get<double>(), 0);
    EXPECT_EQ(before["wave_time"].get<double>(), rules.period);
    s.run("step 1");
    Json d = s.dump();
    Json c = fieldsOf(d, row.controllerKind);
    EXPECT_EQ(c["wave"].get<double>(), 1);
    EXPECT_EQ(c["wave_time"].get<double>(), 1);
    EXPECT_EQ(c["hax"].get<double>(), rules.waveOneHax);
    // All three androids are still to come, because the first one appears only when wave_time
    // reaches 15.
    EXPECT_EQ(c["wave_enemies"].get<double>(), 3);
    EXPECT_EQ(global(d, "ee"), 3);
    // A timed advance counts towards waveach, as the space and button paths do and the joystick
    // does not.
    EXPECT_EQ(global(d, "waveach"), 1);
}

TEST_P(WaveClockOnEveryBattlefield, AndroidsOfAWaveComeFifteenFramesApartOnTheirRoad) {
    const BattlefieldRules& rules = GetParam();
    const game::DifficultyRow& row = game::difficultyRow(rules.difficulty);
    Scenario s({.screen = rules.screen});
    // Wave 1 starts in the (P+1)-th update with wave_time 1: the first android 14 updates on.
    s.run("step " + std::to_string(static_cast<int>(rules.period) + 1) + "\nstep 13");
    // After P+1 updates wave_time is 1, and 13 more bring it to 14, one short of the first
    // arrival.
    EXPECT_TRUE(Scenario::entitiesOf(s.dump(), "android_easy").empty());
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        // The single step reaches wave_time 15. The two steps of 15 then reach 30 and 45, so each
        // sample falls exactly on an arrival and an android that came a frame late would be
        // missed.
        s.run(i == 0 ? "step 1" : "step 15");
        counts.push_back(static_cast<int>(Scenario::entitiesOf(s.dump(), "android_easy").size()));
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    Json d = s.dump();
    // The list is read as being in creation order, so its last entry is the android that has just
    // come and should still be on the road it was given.
    Json newest = Scenario::entitiesOf(d, "android_easy").back();
    EXPECT_EQ(newest["path"].get<std::string>(), row.road);
    for (const Json& android : Scenario::entitiesOf(d, "android_easy")) {
        // An android's health is the controller's hax after the advance has raised it, not the
        // value the match started with. Current and maximum health start out equal.
        EXPECT_EQ(android["fields"]["hp"].get<double>(), rules.waveOneHax);
        EXPECT_EQ(android["fields"]["maxhp"].get<double>(), rules.waveOneHax);
    }
    // wave_enemies counts the androids still to come, not those alive: it is 0 here while all
    // three are on the field.
    EXPECT_EQ(fieldsOf(d, row.controllerKind)["wave_enemies"].get<double>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Battlefields, WaveClockOnEveryBattlefield,
                         testing::ValuesIn(kBattlefieldRules), NameEachCase());

// One manual path on one battlefield, from the match's first update.
struct ManualCase {
    game::Difficulty difficulty;
    const char* path;  // "space", "joystick", "button"
    // Added to the battlefield's starting hax. On easy that start is 7, so a space advance with 3
    // gives 10.
    double haxIncrement;
    double waveEnemies;  // the size of wave 1
    // 1 when the path counts the wave it starts, 0 when it leaves the count alone.
    double waveach;
    double waveTime;  // 1 when the advance came before the clock in the update, else 0
    // Whether this path is expected to send the wave reached to the battlefield's leaderboard.
    bool posts;
};

// Each difficulty appears three times in the table, and GoogleTest needs unique names within a
// suite, so the path is added to the difficulty's name.
std::string caseName(const ManualCase& c) {
    return testing_support::caseName(c.difficulty) + "_" + c.path;
}

// Each command text ends in a newline so that the caller can append its own commands. The joystick
// and the button are left held down, and the caller has to release them. Any path other than the
// first two is taken as the button.
std::string inputFor(const std::string& path) {
    if (path == "space") return "key space\n";
    if (path == "joystick") return "joystick down\n";
    return "pointer @btn_nextwave\npress left\n";
}

class ManualAdvance : public testing::TestWithParam<ManualCase> {};

// Checks the state right after the advance, then uses the first android's arrival to confirm that
// the wave clock really runs on from the value the table gives.
TEST_P(ManualAdvance, StartsWaveOneWithItsPathsConstantsAtItsPlaceInTheUpdate) {
    const ManualCase& c = GetParam();
    const game::DifficultyRow& row = game::difficultyRow(c.difficulty);
    Scenario s({.os = tr::Os::Ios, .screen = row.screen});
    // Dumping here discards the events of the start, so the posts examined below can come only
    // from the advance.
    s.dump();
    // Both releases are sent whichever input was used. A joystick left down would start wave 2 as
    // soon as wave 1 was out.
    s.run(inputFor(c.path) + "step 1\njoystick up\nrelease left");
    Json d = s.dump();
    Json f = fieldsOf(d, row.controllerKind);
    EXPECT_EQ(f["wave"].get<double>(), 1);
    EXPECT_EQ(f["hax"].get<double>(),
              testing_support::rulesOf(c.difficulty).startHax + c.haxIncrement);
    EXPECT_EQ(f["wave_enemies"].get<double>(), c.waveEnemies);
    EXPECT_EQ(f["wave_time"].get<double>(), c.waveTime);
    EXPECT_EQ(global(d, "waveach"), c.waveach);
    // The request has been used up within the same update, so it cannot start another wave later.
    EXPECT_EQ(global(d, "gonextwave"), 0);
    auto posts = eventsOf(d, "leaderboard", "post");
    if (c.posts) {
        // This has to stop the test on failure, because the next lines index the first post.
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0]["board"].get<std::string>(), row.leaderboard);
        EXPECT_EQ(posts[0]["score"].get<double>(), 1);
    } else {
        EXPECT_TRUE(posts.empty());
    }
    // The first android comes when wave_time reaches 15.
    s.run("step " + std::to_string(static_cast<int>(14 - c.waveTime)));
    EXPECT_TRUE(Scenario::entitiesOf(s.dump(), "android_easy").empty());
    s.run("step 1");
    EXPECT_EQ(Scenario::entitiesOf(s.dump(), "android_easy").size(), 1u);
}

using D = game::Difficulty;
// Space and joystick share hax and wave size on each battlefield, while the button gives 3 and 3
// everywhere. Space never posts and the joystick never counts the wave. Hard is the one
// battlefield whose button acts before the clock, hence its waveTime of 1.
INSTANTIATE_TEST_SUITE_P(EveryPath, ManualAdvance,
                         testing::Values(ManualCase{D::Easy, "space", 3, 3, 1, 1, false},
                                         ManualCase{D::Easy, "joystick", 3, 3, 0, 0, true},
                                         ManualCase{D::Easy, "button", 3, 3, 1, 0, true},
                                         ManualCase{D::Medium, "space", 4, 3, 1, 1, false},
                                         ManualCase{D::Medium, "joystick", 4, 3, 0, 0, true},
                                         ManualCase{D::Medium, "button", 3, 3, 1, 0, true},
                                         ManualCase{D::Hard, "space", 5, 4, 1, 1, false},
                                         ManualCase{D::Hard, "joystick", 5, 4, 0, 0, true},
                                         ManualCase{D::Hard, "button", 3, 3, 1, 1, true},
                                         ManualCase{D::Extreme, "space", 4, 4, 1, 1, false},
                                         ManualCase{D::Extreme, "joystick", 4, 4, 0, 0, true},
                                         ManualCase{D::Extreme, "button", 3, 3, 1, 0, true}),
                         NameEachCase());

// The plain tests can share the name of the parameterised fixture, because that suite is
// registered under its instantiation prefix, as EveryPath/ManualAdvance.
TEST(ManualAdvance, SpaceWhileAndroidsAreStillToComeDoesNothingThenWorksOnceTheyAreOut) {
    Scenario s({.screen = "rm_easy2"});
    s.run("key space\nstep 20\nkey space\nstep 1");
    Json f = fieldsOf(s.dump(), "controller_easy");
    EXPECT_EQ(f["wave"].get<double>(), 1);
    // After 21 updates wave_time is 21, so only the android due at 15 has come and two of the
    // three remain. The second space falls in this state and has to be ignored.
    EXPECT_EQ(f["wave_enemies"].get<double>(), 2);
    // Thirty more updates bring wave_time to 51, past the third arrival at 45. With nobody left to
    // come, the same key now starts wave 2.
    s.run("step 30\nkey space\nstep 1");
    f = fieldsOf(s.dump(), "controller_easy");
    EXPECT_EQ(f["wave"].get<double>(), 2);
    EXPECT_EQ(f["wave_time"].get<double>(), 1);
}

TEST(ManualAdvance, AManualAdvanceRestartsThePeriodForTheNextTimedOne) {
    Scenario s({.screen = "rm_easy2"});
    // Space acts in update 2000 and leaves wave_time at 1, and 2399 more updates bring it to
    // easy's full period of 2400. Had the clock not restarted, the timed advance would have come
    // in update 2401. The high number of lives keeps the match going through the long run.
    s.run("set lives 1000\nstep 1999\nkey space\nstep 1\nstep 2399");
    EXPECT_EQ(fieldsOf(s.dump(), "controller_easy")["wave"].get<double>(), 1);
    s.run("step 1");
    Json f = fieldsOf(s.dump(), "controller_easy");
    EXPECT_EQ(f["wave"].get<double>(), 2);
    EXPECT_EQ(f["wave_time"].get<double>(), 1);
}

TEST(ManualAdvance, ARequestThatCannotActIsConsumedNotKept) {
    Scenario s({.screen = "rm_medium2"});
    // Space starts wave 1, then the button asks for another wave while its three androids are
    // still to come.
    s.run("key space\nstep 1\npointer @btn_nextwave\npress left\nstep 1");
    Json d = s.dump();
    // The request is cleared although it had no effect. If it stayed set, wave 2 would start by
    // itself once the last android was out.
    EXPECT_EQ(global(d, "gonextwave"), 0);
    EXPECT_EQ(fieldsOf(d, "controller_medium")["wave"].get<double>(), 1);
    // The button is still held, but nothing was queued for when the wave is out.
    s.run("step 100");
    d = s.dump();
    EXPECT_EQ(fieldsOf(d, "controller_medium")["wave_enemies"].get<double>(), 0);
    EXPECT_EQ(fieldsOf(d, "controller_medium")["wave"].get<double>(), 1);
}

// The button never shows as pressed and no wave is requested, but the release still arms its
// timer, which reads its full 45 after this update.
TEST(ManualAdvance, PressAndReleaseInOneFrameCancelEachOther) {
    Scenario s({.screen = "rm_easy2"});
    s.run("pointer @btn_nextwave\npress left\nrelease left\nstep 1");
    Json d = s.dump();
    EXPECT_EQ(fieldsOf(d, "controller_easy")["wave"].get<double>(), 0);
    Json button = entityOf(d, "btn_nextwave");
    EXPECT_EQ(button["frame"].get<double>(), 0);
    EXPECT_EQ(button["timers"]["0"].get<double>(), 45);
}

TEST(ManualAdvance, HoldingTheJoystickChainsWavesWithoutCountingThem) {
    Scenario s({.screen = "rm_easy2"});
    s.run("joystick down\nstep 1");
    // The joystick path leaves wave_time at 0, so the update count below matches wave_time
    // exactly: 44 updates reach 44, and the next one reaches 45.
    EXPECT_EQ(fieldsOf(s.dump(), "controller_easy")["wave"].get<double>(), 1);
    // Wave 1's third android comes at wave_time 45; the same update starts wave 2.
    s.run("step 44");
    EXPECT_EQ(fieldsOf(s.dump(), "controller_easy")["wave"].get<double>(), 1);
    s.run("step 1");
    Json d = s.dump();
    EXPECT_EQ(fieldsOf(d, "controller_easy")["wave"].get<double>(), 2);
    EXPECT_EQ(global(d, "waveach"), 0);
}

TEST(ManualAdvance, OnExtremeFromTimedWave48NoManualPathActsButTheRequestIsConsumed) {
    Scenario s({.screen = "rm_extreme3"});
    // Setting wave_time to extreme's full period makes the very next update a timed advance from
    // wave 47 to 48.
    s.run("set controller.wave 47\nset controller.wave_time 600\nstep 1");
    Json f = fieldsOf(s.dump(), "controller_extreme");
    ASSERT_EQ(f["wave"].get<double>(), 48);
    // With one android every 15 frames, 41 of them need 615 frames, which is more than the period
    // of 600. The wave is therefore never fully out before the next timed advance.
    ASSERT_EQ(f["wave_enemies"].get<double>(), 41);
    // wave_time goes from 1 to 599, and the update with all three inputs is the one at 600. The
    // fortieth android comes in it and one is left, which still blocks every manual path.
    s.run("step 598\nkey space\njoystick down\npointer @btn_nextwave\npress left\nstep 1");
    Json d = s.dump();
    f = fieldsOf(d, "controller_extreme");
    EXPECT_EQ(f["wave"].get<double>(), 48);
    EXPECT_EQ(f["wave_enemies"].get<double>(), 1);
    EXPECT_EQ(global(d, "gonextwave"), 0);
}

TEST(NextWaveButton, ShowsPressedUntilReleasedOnItAndUpAgainWhenItsTimerFires) {
    Scenario s({.screen = "rm_easy2"});
    s.run("pointer @btn_nextwave\npress left\nstep 1\npointer 400 240\nrelease left\nstep 1");
    EXPECT_EQ(entityOf(s.dump(), "btn_nextwave")["frame"].get<double>(), 1)
        << "a release off the button leaves it down";
    // The click ends with a release on the button, which arms the timer. The new press ten updates
    // later sets the pressed frame again but does not restart the countdown.
    s.run("pointer @btn_nextwave\nclick\nstep 10\npress left\nstep 1");
    Json b = entityOf(s.dump(), "btn_nextwave");
    EXPECT_EQ(b["frame"].get<double>(), 1);
    // The timer armed by the release 11 frames ago shows it up although it is still held.
    s.run("step 33");
    // 11 + 33 makes 44 updates since the release, one short of the timer's 45.
    EXPECT_EQ(entityOf(s.dump(), "btn_nextwave")["frame"].get<double>(), 1);
    s.run("step 1");
    EXPECT_EQ(entityOf(s.dump(), "btn_nextwave")["frame"].get<double>(), 0);
}

struct VirtualKeyCase {
    game::Difficulty difficulty;
    bool hasKey;
    // Where there is a key this is the starting hax plus space's increment for that battlefield,
    // so hard's 13 includes its 5. Easy keeps its starting 7.
    double hax;  // after the touch
};
std::string caseName(const VirtualKeyCase& c) {
    return testing_support::caseName(c.difficulty);
}

class VirtualKey : public testing::TestWithParam<VirtualKeyCase> {};

// The point lies just inside the key's left and lower edges. No step is needed after the click,
// because the click itself runs the updates that act on it.
TEST_P(VirtualKey, ATouchInsideTheKeyActsAsSpaceExceptOnEasy) {
    const auto& row = game::difficultyRow(GetParam().difficulty);
    Scenario s({.screen = row.screen});
    s.run("pointer 765 287\nclick");
    Json f = fieldsOf(s.dump(), row.controllerKind);
    EXPECT_EQ(f["wave"].get<double>(), GetParam().hasKey ? 1 : 0);
    EXPECT_EQ(f["hax"].get<double>(), GetParam().hax);
}

INSTANTIATE_TEST_SUITE_P(EveryBattlefield, VirtualKey,
                         testing::Values(VirtualKeyCase{D::Easy, false, 7},
                                         VirtualKeyCase{D::Medium, true, 12},
                                         VirtualKeyCase{D::Hard, true, 13},
                                         VirtualKeyCase{D::Extreme, true, 11}),
                         NameEachCase());

// Uses a battlefield that has the key, so a wave of 0 shows that the points missed it. The first
// point is too far left, as 765 is inside and 763 is not. The second is one pixel too low, as 287
// is inside and 288 is not.
TEST(VirtualKey, ATouchJustOutsideTheKeyDoesNothing) {
    Scenario s({.screen = "rm_hard3"});
    s.run("pointer 763 240\nclick\npointer 780 288\nclick");
    EXPECT_EQ(fieldsOf(s.dump(), "controller_hard")["wave"].get<double>(), 0);
}

}  // namespace
