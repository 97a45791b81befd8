// The match controller from the player's side: its start, the raid timers, the selection,
// the records it keeps and the end of a match.
#include <gtest/gtest.h>

#include "tests/scenario/match/match_scenario.h"

using namespace match_test;
using D = game::Difficulty;

namespace {

// The sound and advert events after the battlefield's screen event, as "kind:op:name".
std::vector<std::string> startEvents(const Json& d) {
    std::vector<std::string> out;
    // Switched at every screen event: off for the title and on for any other screen. What the
    // title plays before the match is therefore left out.
    bool onBattlefield = false;
    for (const Json& e : d["events"].get_ref<const Json::array_t&>()) {
        const std::string type = e["type"].get<std::string>();
        if (type == "screen") onBattlefield = e["name"].get<std::string>() != "rm_title2";
        if (!onBattlefield || (type != "sound" && type != "ad")) continue;
        // Adverts have no sound field, so their own name is used.
        std::string name =
            e.contains("sound") ? e["sound"].get<std::string>() : e["name"].get<std::string>();
        // to_string writes 0.5 as "0.500000"; the first three characters give "0.5", enough for
        // the one-decimal volumes compared here.
        if (e.contains("value"))
            name += "=" + std::to_string(e["value"].get<double>()).substr(0, 3);
        out.push_back(type + ":" + e["op"].get<std::string>() + ":" + name);
    }
    return out;
}

struct StartCase {
    D difficulty;
    tr::Os os;
    std::vector<std::string> events;
};

// Both parts are needed: easy and extreme appear with more than one system, and googletest
// requires distinct names within a suite.
std::string caseName(const StartCase& c) {
    return testing_support::caseName(c.difficulty) + "_" + testing_support::caseName(c.os);
}

class ControllerStart : public testing::TestWithParam<StartCase> {};

// No frame is stepped here. All these events come from opening the battlefield, and the list is
// compared whole, so their order is part of the check.
TEST_P(ControllerStart, MusicAndLaunchAdvertComeInTheDifficultysOrder) {
    const auto& row = game::difficultyRow(GetParam().difficulty);
    Scenario s({.os = GetParam().os, .screen = row.screen});
    EXPECT_EQ(startEvents(s.dump()), GetParam().events);
}

const std::vector<std::string> kSounds = {
    "sound:stop:sndMenu", "sound:volume:explosion_shotgun=0.5", "sound:loop:sndInGame"};
// Takes the list by value, so the advert goes in front of a copy and kSounds stays unchanged for
// the other cases.
std::vector<std::string> adThen(const char* ad, std::vector<std::string> rest) {
    rest.insert(rest.begin(), std::string("ad:event:") + ad);
    return rest;
}
std::vector<std::string> thenAd(std::vector<std::string> first, const char* ad) {
    first.push_back(std::string("ad:event:") + ad);
    return first;
}

// On easy the advert follows the sounds; on medium, hard and extreme it precedes them. Android and
// iOS use different advert names, and other systems send none, which leaves the sounds alone.
INSTANTIATE_TEST_SUITE_P(
    EveryBattlefieldAndSystem, ControllerStart,
    testing::Values(StartCase{D::Easy, tr::Os::Android, thenAd(kSounds, "game_launch")},
                    StartCase{D::Easy, tr::Os::Ios, thenAd(kSounds, "game_launch_ios")},
                    StartCase{D::Easy, tr::Os::Other, kSounds},
                    StartCase{D::Medium, tr::Os::Android, adThen("game_launch", kSounds)},
                    StartCase{D::Hard, tr::Os::Ios, adThen("game_launch_ios", kSounds)},
                    StartCase{D::Extreme, tr::Os::Android, adThen("game_launch", kSounds)},
                    StartCase{D::Extreme, tr::Os::Other, kSounds}),
    NameEachCase());

TEST(ControllerStart, FieldsLivesAndScoreStartFresh) {
    for (const auto* row : everyDifficulty()) {
        Scenario s({.screen = row->screen});
        Json d = s.dump();
        Json c = entityOf(d, row->controllerKind);
        EXPECT_EQ(c["x"].get<double>(), -40) << "aircraft enter one pixel right of it, off screen";
        Json f = c["fields"];
        EXPECT_EQ(f["money"].get<double>(), 400);
        EXPECT_EQ(f["hax"].get<double>(), testing_support::rulesOf(row->difficulty).startHax);
        // kNoEntity stands for "nothing selected"; the selection tests below expect the same value
        // after a clear.
        EXPECT_EQ(f["ii_select"].get<double>(), tr::kNoEntity);
        EXPECT_EQ(f["wave"].get<double>(), 0);
        EXPECT_EQ(f["wave_time"].get<double>(), 0);
        EXPECT_EQ(f["wave_enemies"].get<double>(), 0);
        EXPECT_EQ(f["bonus"].get<double>(), 0);
        EXPECT_EQ(global(d, "lives"), 10);
        EXPECT_EQ(global(d, "score"), 0);
        // The controller stands first on its screen.
        EXPECT_EQ(d["entities"][0]["kind"].get<std::string>(), row->controllerKind);
    }
}

class RaidTimers : public testing::TestWithParam<BattlefieldRules> {};

TEST_P(RaidTimers, ArmedWithTheirFirstDelaysAndReArmedWithTheRepeatDelays) {
    const game::DifficultyRow& row = game::difficultyRow(GetParam().difficulty);
    const auto raids = testing_support::raidDelaysOf(GetParam().difficulty);
    // A fixed seed makes the random delays the same in every run, so a failure can be repeated.
    Scenario s({.seed = 7, .screen = row.screen});
    Json timers = entityOf(s.dump(), row.controllerKind)["timers"];
    // Timers 0 to 3 belong to the raids, in the order of the raids array. Each first delay is
    // firstBase plus a random part of at most firstSpread, both limits included.
    for (int t = 0; t < 4; ++t) {
        double left = timers[std::to_string(t)].get<double>();
        EXPECT_GE(left, raids[t].firstBase) << "timer " << t;
        EXPECT_LE(left, raids[t].firstBase + raids[t].firstSpread) << "timer " << t;
    }
    // Let timer 0 fire (with lives to spare for the leaks of the waves meanwhile): it is
    // armed again with its repeat delay.
    int left = static_cast<int>(timers["0"].get<double>());
    // A timer with n frames left fires on the nth step and is armed again in that same step, so
    // the value read next is the new delay before it has counted down.
    s.run("set lives 1000\nstep " + std::to_string(left));
    double again = entityOf(s.dump(), row.controllerKind)["timers"]["0"].get<double>();
    EXPECT_GE(again, raids[0].repeatBase);
    EXPECT_LE(again, raids[0].repeatBase + raids[0].repeatSpread);
}

INSTANTIATE_TEST_SUITE_P(Battlefields, RaidTimers, testing::ValuesIn(kBattlefieldRules),
                         NameEachCase());

TEST(Selection, AVanishedSelectionIsDroppedByTheNextUpdate) {
    Scenario s({.screen = "rm_hard3"});
    // No entity has this id, as if the selected one had been removed. The controller has to notice
    // by itself, since nothing is pressed.
    s.run("set controller.ii_select 99999\nstep 1");
    EXPECT_EQ(fieldsOf(s.dump(), "controller_hard")["ii_select"].get<double>(), tr::kNoEntity);
}

TEST(Selection, ALeftPressOnEmptyGroundOrAnyRightPressClearsIt) {
    Scenario s({.screen = "rm_easy2"});
    Json d = s.dump();
    // The selection only has to name an entity that exists, or the update would drop it for the
    // reason tested above; the button is on every battlefield.
    const int keep = static_cast<int>(entityOf(d, "btn_nextwave")["id"].get<double>());
    const std::string select = "set controller.ii_select " + std::to_string(keep) + "\n";
    s.run(select + "step 1");
    EXPECT_EQ(fieldsOf(s.dump(), "controller_easy")["ii_select"].get<double>(), keep)
        << "an existing selection is kept while nothing is pressed";
    s.run("pointer 400 200\npress left\nstep 1\nrelease left\nstep 1");
    EXPECT_EQ(fieldsOf(s.dump(), "controller_easy")["ii_select"].get<double>(), tr::kNoEntity);
    // The selection is set again, as the left press has cleared it. This time the pointer is on an
    // entity, which shows that a right press clears wherever it lands.
    s.run(select + "pointer @btn_nextwave\npress right\nstep 1\nrelease right\nstep 1");
    EXPECT_EQ(fieldsOf(s.dump(), "controller_easy")["ii_select"].get<double>(), tr::kNoEntity);
}

struct GameOverCase {
    tr::Os os;
    bool posts;
};

std::string caseName(const GameOverCase& c) {
    return testing_support::caseName(c.os);
}

class GameOver : public testing::TestWithParam<GameOverCase> {};

// The end runs in two stages: the frame that finds no lives sets the score, posts it where the
// system allows and arms timer 10; the frame in which that timer runs out shows the leaderboard
// and restarts.
TEST_P(GameOver, ScoresPostsOnIosAndRestartsAtTheTitleThirtyFramesLater) {
    Scenario s({.os = GetParam().os, .screen = "rm_hard3"});
    // Space is pressed in two separate frames to reach the second wave, which becomes the score of
    // 2 below.
    s.run("key space\nstep 1\nkey space\nset controller.wave_enemies 0\nstep 1");
    // Clears the events so far, so that a post found later can come only from the game over.
    s.dump();
    s.run("set lives 0\nstep 1");
    Json d = s.dump();
    EXPECT_EQ(global(d, "score"), 2);
    EXPECT_EQ(entityOf(d, "controller_hard")["timers"]["10"].get<double>(), 30);
    auto posts = eventsOf(d, "leaderboard", "post");
    // Asserted, not just expected, because posts[0] below would be out of range on an empty list.
    ASSERT_EQ(posts.size(), GetParam().posts ? 1u : 0u);
    if (GetParam().posts) {
        EXPECT_EQ(posts[0]["board"].get<std::string>(), "HighestHardWave");
        EXPECT_EQ(posts[0]["score"].get<double>(), 2);
    }
    // The match runs on meanwhile.
    s.run("step 29");
    // This dump also takes the post event away, so the leaderboard event in the final list is the
    // one from the restart. wave_time has kept counting, so the controller was still updating
    // during the delay.
    d = s.dump();
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_hard3");
    EXPECT_EQ(fieldsOf(d, "controller_hard")["wave_time"].get<double>(), 31);
    s.run("step 1");
    d = s.dump();
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_title2");
    std::vector<std::string> order;
    for (const Json& e : d["events"].get_ref<const Json::array_t&>()) {
        std::string t = e["type"].get<std::string>();
        // Only the fields present are added: "leaderboard" gets its op, "screen" its name, and
        // "restart" stands alone.
        if (t == "leaderboard" || t == "restart" || t == "screen")
            order.push_back(t + (e.contains("op") ? ":" + e["op"].get<std::string>() : "") +
                            (e.contains("name") ? ":" + e["name"].get<std::string>() : ""));
    }
    // Stops the test before begin() + 3 could run past the end of a shorter list.
    ASSERT_GE(order.size(), 3u);
    // Showing the leaderboard is expected on both systems, unlike the post. Events after these
    // three are not compared.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
              (std::vector<std::string>{"leaderboard:show", "restart", "screen:rm_title2"}));
    EXPECT_NE(Scenario::firstOf(d, "objTitle"), nullptr);
    EXPECT_EQ(Scenario::firstOf(d, "controller_hard"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Systems, GameOver,
                         testing::Values(GameOverCase{tr::Os::Ios, true},
                                         GameOverCase{tr::Os::Android, false}),
                         NameEachCase());

TEST(GameOver, AFurtherLossDuringTheDelayDoesNotStartItAgain) {
    Scenario s({.os = tr::Os::Ios, .screen = "rm_easy2"});
    // The first of the ten steps arms the timer at 30 and the other nine bring it to 21; the step
    // after the second loss makes it 20. A timer started again would read 30.
    s.run("set lives 0\nstep 10\nset lives -1\nstep 1");
    Json d = s.dump();
    EXPECT_EQ(entityOf(d, "controller_easy")["timers"]["10"].get<double>(), 20);
    // The score is not posted a second time either.
    EXPECT_EQ(eventsOf(d, "leaderboard", "post").size(), 1u);
    s.run("step 20");
    EXPECT_EQ(s.dump()["screen"].get<std::string>(), "rm_title2");
}

TEST(GameOver, TheRestartResetsTheMatchValuesAndAnotherMatchStartsFresh) {
    Scenario s({.screen = "rm_medium2"});
    // Of the 31 steps, one arms the timer and 30 let it run out, so the program is back at the
    // title before goto opens a new match.
    s.run("key space\nstep 5\nset lives 0\nstep 31\ngoto rm_medium2\nstep 1");
    Json d = s.dump();
    EXPECT_EQ(global(d, "waveach"), 0);
    EXPECT_EQ(global(d, "lives"), 10);
    EXPECT_EQ(fieldsOf(d, "controller_medium")["wave"].get<double>(), 0);
}

// Writes of one key in the dump's events.
std::vector<double> writesOf(const Json& d, const std::string& key) {
    // Values are listed in the order written, so comparing with a list of one value also proves
    // that the key was written just once.
    std::vector<double> out;
    for (const Json& e : eventsOf(d, "file", "write"))
        if (e["key"].get<std::string>() == key) out.push_back(e["value"].get<double>());
    return out;
}

// Each record is kept twice: under key in the file, and in the global named by mirror. Both have
// to change together.
struct WaveRecordCase {
    D difficulty;
    const char* key;
    const char* mirror;
};

std::string caseName(const WaveRecordCase& c) {
    return testing_support::caseName(c.difficulty);
}

class WaveRecord : public testing::TestWithParam<WaveRecordCase> {};

TEST_P(WaveRecord, EachBattlefieldKeepsItsOwnHighestWave) {
    const auto& row = game::difficultyRow(GetParam().difficulty);
    Scenario s({.screen = row.screen});
    s.dump();
    // The first wave already beats a record of 0, so a single step is enough for the write.
    s.run("key space\nstep 1");
    Json d = s.dump();
    EXPECT_EQ(writesOf(d, GetParam().key), std::vector<double>{1});
    EXPECT_EQ(global(d, GetParam().mirror), 1);
    // The battlefields share one set of keys, so this catches a wave stored under another
    // difficulty's key.
    for (const char* other : {"Stat1", "Stat2", "Stat3", "Stat4"})
        if (std::string(other) != GetParam().key) {
            EXPECT_TRUE(writesOf(d, other).empty()) << other;
        }
    // The comparison is strict: wave 1 runs on but does not exceed the stored 1. Otherwise the
    // file would be written in every frame.
    s.run("step 1");
    EXPECT_TRUE(writesOf(s.dump(), GetParam().key).empty()) << "an equal value is not written";
}

INSTANTIATE_TEST_SUITE_P(Battlefields, WaveRecord,
                         testing::Values(WaveRecordCase{D::Easy, "Stat1", "highwaveeasy"},
                                         WaveRecordCase{D::Medium, "Stat2", "highwavemedium"},
                                         WaveRecordCase{D::Hard, "Stat3", "highwavehard"},
                                         WaveRecordCase{D::Extreme, "Stat4", "highwaveextreme"}),
                         NameEachCase());

TEST(Records, StartGoldIsTheFirstGoldRecordOnEveryBattlefield) {
    for (const auto* row : everyDifficulty()) {
        Scenario s({.screen = row->screen});
        s.dump();
        // The write belongs to the controller's first update and not to its creation, which is why
        // the events were cleared just before this step.
        s.run("step 1");
        Json d = s.dump();
        EXPECT_EQ(writesOf(d, "Stat5"), std::vector<double>{400}) << row->screen;
        EXPECT_EQ(global(d, "goldinonematch"), 400);
        // The second gold value, goldinmatch, is checked on medium, hard and extreme only; nothing
        // is asserted about it on easy.
        if (row->difficulty != D::Easy) {
            EXPECT_EQ(global(d, "goldinmatch"), 400) << row->screen;
        }
    }
}

TEST(Records, KillCountersBecomeRecordsWhenTheyPassThem) {
    Scenario s({.screen = "rm_extreme3"});
    // The leading step gets the records of the match's start out of the way. soldierkilled is the
    // stored record and soldiercounter the running count, set equal here to test the boundary; the
    // other two counts exceed records of 0.
    s.run(
        "step 1\nset soldierkilled 40\nset soldiercounter 40\nset elitecounter 2\n"
        "set bosscounter 1");
    s.dump();
    s.run("step 1");
    Json d = s.dump();
    EXPECT_TRUE(writesOf(d, "Stat7").empty()) << "40 does not beat 40";
    EXPECT_EQ(writesOf(d, "Stat8"), std::vector<double>{2});
    EXPECT_EQ(writesOf(d, "Stat9"), std::vector<double>{1});
    // One above the record is the smallest count that is written, to the file and to the global
    // alike.
    s.run("set soldiercounter 41\nstep 1");
    d = s.dump();
    EXPECT_EQ(writesOf(d, "Stat7"), std::vector<double>{41});
    EXPECT_EQ(global(d, "soldierkilled"), 41);
}

TEST(Records, LessGoldThanTheRecordLeavesItUnchanged) {
    Scenario s({.screen = "rm_easy2"});
    // The record is raised before the first step, since the starting 400 would otherwise be
    // written as a record. Both steps fall into one dump, so neither 400 nor 2999 may have caused
    // a write.
    s.run("set goldinonematch 3000\nstep 1\nset controller.money 2999\nstep 1");
    Json d = s.dump();
    EXPECT_TRUE(writesOf(d, "Stat5").empty());
    EXPECT_EQ(global(d, "goldinonematch"), 3000);
    // Just above 3000, and the new amount itself is stored.
    s.run("set controller.money 3001\nstep 1");
    EXPECT_EQ(writesOf(s.dump(), "Stat5"), std::vector<double>{3001});
}

}  // namespace

namespace {

TEST(Battlefield, GroundMarkersAndButtonStandOnEveryScreen) {
    for (const auto* row : everyDifficulty()) {
        Scenario s({.screen = row->screen});
        s.run("step 1");
        Json d = s.dump();
        // The controller is entity 0 on each battlefield, so the ground comes next at index 1.
        Json ground = d["entities"][1];
        EXPECT_EQ(ground["sprite"].get<std::string>(), row->background);
        auto markers = Scenario::entitiesOf(d, "path_marker");
        EXPECT_GT(markers.size(), 40u);
        // The markers exist as entities but must stay hidden; the loop over the draw ops below
        // checks that none is drawn in spite of this.
        for (const Json& m : markers) EXPECT_FALSE(m["visible"].get<bool>());
        const auto& draws = d["draws"].get_ref<const Json::array_t&>();
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws[0]["sprite"].get<std::string>(), row->background)
            << "the ground is drawn first";
        // Some draw ops may have no sprite field, so it is tested for before it is read.
        for (const Json& op : draws)
            if (op.contains("sprite")) {
                EXPECT_NE(op["sprite"].get<std::string>(), "spr_path_marker");
            }
        Json button = entityOf(d, "btn_nextwave");
        EXPECT_EQ(button["x"].get<double>(), 740);
        EXPECT_EQ(button["y"].get<double>(), 452);
        EXPECT_EQ(button["frame"].get<double>(), 0);
    }
}

}  // namespace
