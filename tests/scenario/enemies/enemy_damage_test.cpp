// What hits leave behind on an android over time: slow and stun, poison runs, frost, death.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenario/combat/combat_scenario.h"

using combat_test::androidAt;
using combat_test::countOf;
using combat_test::kSpot;
using combat_test::kSpotX;
using combat_test::kSpotY;
using combat_test::shotAt;
using testing_support::Json;
using testing_support::Scenario;

namespace {

// The first android of a dump; the test fails if there is none.
Json android(Scenario& s) {
    // The pointer from firstOf points into this local dump, so the function returns the entity by
    // value. Each call takes a new dump, so a test that needs the events of a step as well must
    // keep one dump and read both from it.
    Json d = s.dump();
    const Json* a = Scenario::firstOf(d, "android_easy");
    if (!a) {
        // ADD_FAILURE marks the test as failed and carries on; the ASSERT macros cannot be used
        // here because they need a function that returns void.
        ADD_FAILURE() << "no android";
        return Json::parse("{\"fields\": {}, \"timers\": {}}");
    }
    return *a;
}

double field(const Json& a, const char* name) {
    return a["fields"][name].get<double>();
}

// The easy controller's gold.
double money(const Json& dump) {
    // Gives -1 when the dump has no easy controller, a value that no bounty check expects.
    const Json* c = Scenario::firstOf(dump, "controller_easy");
    return c ? (*c)["fields"]["money"].get<double>() : -1;
}

// A shot at wherever the android stands now.
std::string shotAtAndroid(Scenario& s, const std::string& kind, double damage) {
    // The android walks on every step it is not stunned, so kSpot fits just the first frame and
    // later shots need its current position. This returns the script text without running it; the
    // caller adds the shot's record and the step.
    Json a = android(s);
    return shotAt(kind, a["x"].get<double>(), a["y"].get<double>(), damage);
}

// Selects by key alone, in event order, so a key written twice gives two entries and a test can
// prove a single write.
std::vector<Json> fileWrites(const Json& dump, const std::string& key) {
    std::vector<Json> out;
    for (const Json& e : Scenario::eventsOf(dump, "file"))
        if (e["key"].get<std::string>() == key) out.push_back(e);
    return out;
}

// --- Slow and stun ------------------------------------------------------------------------

TEST(SlowAndStun, ASlowHoldsForItsDurationThenTheAndroidWalksAtFullSpeed) {
    Scenario s({.screen = "rm_easy2"});
    // The set lines follow the shot because they address it by its kind, and they come before the
    // step in which it lands. The first step is the hit, and the second shows the reduced speed:
    // 1.5 - 0.8 = 0.7.
    s.run(androidAt(kSpot) + shotAt("freezing", kSpotX, kSpotY, 1) +
          "set freezing.freeze 0.8\nset freezing.freezefor 40\nstep 2");
    Json a = android(s);
    EXPECT_DOUBLE_EQ(field(a, "frozen"), 0.8);
    EXPECT_NEAR(a["path_speed"].get<double>(), 0.7, 1e-12);
    // Now 39 frames have passed since the hit, so the slow of 40 is in its last frame and the next
    // step ends it.
    s.run("step 38");
    EXPECT_DOUBLE_EQ(field(android(s), "frozen"), 0.8);
    s.run("step 1");
    a = android(s);
    EXPECT_DOUBLE_EQ(field(a, "frozen"), 0);
    EXPECT_DOUBLE_EQ(a["path_speed"].get<double>(), 1.5);
    // A timer that has run out disappears from the list instead of staying at zero.
    EXPECT_FALSE(a["timers"].contains("0"));
}

struct OverlapCase {
    const char* first;
    double firstFor;
    const char* second;
    double secondFor;
};

// Slow and stun share timer 0: the last hit decides when both end, even when it is shorter.
TEST(SlowAndStun, TheLastHitDecidesWhenBothEnd) {
    // Covers a shorter hit after a longer one in both orders, and a longer one after a shorter
    // one. In the first row about 95 frames of the stun are left when the slow of 20 lands, and
    // both still end 20 frames later.
    const OverlapCase cases[] = {
        {"stun", 100, "freezing", 20},
        {"freezing", 100, "stun", 20},
        {"freezing", 20, "stun", 60},
    };
    // Builds the set lines for either kind, since a stun takes just a duration while a slow takes
    // an amount and a duration.
    auto record = [](const std::string& kind, double frames) {
        return kind == "stun" ? "set stun.stunfor " + std::to_string(frames) + "\n"
                              : "set freezing.freeze 0.8\nset freezing.freezefor " +
                                    std::to_string(frames) + "\n";
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        Scenario s({.screen = "rm_easy2"});
        s.run(androidAt(kSpot) + shotAt(c.first, kSpotX, kSpotY, 1) + record(c.first, c.firstFor) +
              "step 5");
        // The position is read before this run starts, so the second shot lands where five steps
        // of walking or slowing have brought the android.
        s.run(shotAtAndroid(s, c.second, 1) + record(c.second, c.secondFor) + "step 1");
        Json a = android(s);
        EXPECT_GT(field(a, "frozen"), 0);
        EXPECT_DOUBLE_EQ(field(a, "stuned"), 1.5);
        // Stops one frame before the second hit's duration is over, where both effects must still
        // hold. For a duration of 20 this is 19 steps, and the single step below is the 20th.
        s.run("step " + std::to_string(static_cast<int>(c.secondFor) - 1));
        a = android(s);
        EXPECT_GT(field(a, "stuned"), 0);
        EXPECT_DOUBLE_EQ(a["path_speed"].get<double>(), 0);  // a stun stops it, slowed or not
        s.run("step 1");
        a = android(s);
        EXPECT_DOUBLE_EQ(field(a, "frozen"), 0);
        EXPECT_DOUBLE_EQ(field(a, "stuned"), 0);
        // Back at the full 1.5: neither the slow nor the stun leaves a remainder in the speed.
        EXPECT_DOUBLE_EQ(a["path_speed"].get<double>(), 1.5);
    }
}

// --- Poison -------------------------------------------------------------------------------

struct Tick {
    int frame;  // frames after the hit
    double hp;
};

// Steps frame by frame and notes every change of the android's hit points.
std::vector<Tick> watchTicks(Scenario& s, int frames) {
    // The starting value is read before the first step, so a change made by an earlier step is not
    // reported. Frames count from this call, not from the hit, and a change that removes the
    // android ends the watch without an entry.
    std::vector<Tick> ticks;
    double hp = field(android(s), "hp");
    for (int f = 1; f <= frames; ++f) {
        s.run("step 1");
        Json d = s.dump();
        const Json* a = Scenario::firstOf(d, "android_easy");
        if (!a) break;
        double now = (*a)["fields"]["hp"].get<double>();
        // Exact comparison works because hit points that nothing touches keep the very same value
        // from one dump to the next.
        if (now != hp) ticks.push_back({f, now});
        hp = now;
    }
    return ticks;
}

TEST(Poison, ARunIsSevenTicksThirtyFramesApart) {
    for (double strength : {35.0, 72.0}) {
        SCOPED_TRACE(strength);
        Scenario s({.screen = "rm_easy2"});
        s.run(androidAt(kSpot) + "set android_easy.hp 100\n" + shotAt("posion", kSpotX, kSpotY, 0) +
              "set posion.overtime " + std::to_string(strength) + "\nstep 1");
        // The seventh tick comes at 31 + 180 = 211, and an eighth at the same spacing would come
        // at 241. Watching 260 frames therefore also proves that the run has ended.
        std::vector<Tick> ticks = watchTicks(s, 260);
        ASSERT_EQ(ticks.size(), 7u);
        // The dose is an eighth of the strength, rounded down: 35 gives 4 and 72 gives 9. With 100
        // hit points the android outlives even 7 x 9 = 63, and the shot's own damage is 0, so each
        // change seen is a tick.
        double dose = std::floor(strength / 8);
        for (size_t i = 0; i < ticks.size(); ++i) {
            // The run starts in the update after the hit; the first tick comes 30 frames on.
            EXPECT_EQ(ticks[i].frame, 31 + 30 * static_cast<int>(i));
            EXPECT_DOUBLE_EQ(ticks[i].hp, 100 - dose * static_cast<double>(i + 1));
        }
        Json a = android(s);
        EXPECT_DOUBLE_EQ(field(a, "al"), 0);
        EXPECT_DOUBLE_EQ(field(a, "overtime"), 0);
    }
}

TEST(Poison, AStrongerHitMidRunChangesTheDoseButNotTheCount) {
    Scenario s({.screen = "rm_easy2"});
    s.run(androidAt(kSpot) + "set android_easy.hp 100\n" + shotAt("posion", kSpotX, kSpotY, 0) +
          "set posion.overtime 35\nstep 1");
    std::vector<Tick> first = watchTicks(s, 65);  // two ticks, at 31 and 61
    ASSERT_EQ(first.size(), 2u);
    // This hit lands between the second and the third tick. It raises the dose from 4 to 9, but
    // the run still has just five ticks to go.
    s.run(shotAtAndroid(s, "posion", 0) + "set posion.overtime 72\nstep 1");
    EXPECT_DOUBLE_EQ(field(android(s), "al"), 3);
    std::vector<Tick> rest = watchTicks(s, 200);
    ASSERT_EQ(rest.size(), 5u);
    // Two ticks at the old dose and five at the new one: 100 - 8 - 45 = 47.
    EXPECT_DOUBLE_EQ(rest.back().hp, 100 - 2 * 4 - 5 * 9);
    // Once it is over, a new hit starts a new run.
    s.run(shotAtAndroid(s, "posion", 0) + "set posion.overtime 16\nstep 2");
    // The two steps above are needed because the first lands the shot and the run starts in the
    // update after it.
    EXPECT_DOUBLE_EQ(field(android(s), "al"), 1);
}

TEST(Poison, TicksShowGreenNumbersAndFlashesOnlyWithGraphicsOn) {
    for (int graphics : {1, 0}) {
        SCOPED_TRACE(graphics);
        Scenario s({.screen = "rm_easy2"});
        s.run("set graphics " + std::to_string(graphics) + "\n" + androidAt(kSpot) +
              "set android_easy.hp 100\n" + shotAt("posion", kSpotX, kSpotY, 0) +
              "set posion.overtime 35\nstep 31");
        Json before = s.dump();
        // With graphics on the hit makes a posion_e flash of its own, so the tick's flash is
        // counted as the difference between the two dumps.
        int flashesBefore = countOf(before, "posion_e");
        s.run("step 1");  // the first tick
        Json d = s.dump();
        const Json* a = Scenario::firstOf(d, "android_easy");
        ASSERT_NE(a, nullptr);
        // The tick costs 4 hit points in both settings; graphics decides just whether it is shown.
        EXPECT_DOUBLE_EQ((*a)["fields"]["hp"].get<double>(), 96);
        auto numbers = Scenario::entitiesOf(d, "number_posion");
        EXPECT_EQ(numbers.size(), graphics == 1 ? 1u : 0u);
        EXPECT_EQ(countOf(d, "posion_e") - flashesBefore, graphics);
        if (!numbers.empty()) {
            EXPECT_DOUBLE_EQ(numbers[0]["fields"]["damage"].get<double>(), 4);
            // Made where the android stood at the tick, before it walked on 1.5 px.
            EXPECT_NEAR(numbers[0]["x"].get<double>(), (*a)["x"].get<double>() - 1.5, 1e-9);
        }
    }
}

// --- Frost flakes -------------------------------------------------------------------------

TEST(FrostFlakes, OnlyASlowOfExactlyOneShedsThemAndOnlyWithGraphicsOn) {
    struct Case {
        double freeze;
        int graphics;
        bool flakes;
    };
    // A freeze of 1 with graphics on is the single row that sheds flakes. The others change either
    // the amount or the setting, so each condition is tested alone. The slow of 600 frames
    // outlasts the 60 that are watched.
    const Case cases[] = {{1, 1, true}, {0.8, 1, false}, {0.75, 1, false}, {1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.freeze) + " graphics " + std::to_string(c.graphics));
        Scenario s({.screen = "rm_easy2"});
        s.run("set graphics " + std::to_string(c.graphics) + "\n" + androidAt(kSpot) +
              shotAt("freezing", kSpotX, kSpotY, 0) + "set freezing.freeze " +
              std::to_string(c.freeze) + "\nset freezing.freezefor 600\n");
        // Flakes live 67 frames, so these 60 frames' flakes are all still there.
        s.run("step 60");
        int flakes = countOf(s.dump(), "snowflake");
        if (c.flakes) {
            // One frame in ten makes about 6 flakes in 60 frames, so the bounds leave wide room on
            // both sides.
            EXPECT_GT(flakes, 0);
            EXPECT_LT(flakes, 20);  // about one frame in ten
        } else {
            EXPECT_EQ(flakes, 0);
        }
    }
}

// --- Death --------------------------------------------------------------------------------

TEST(Death, SeveralShotsInOneFrameKillOnceWithOneBountyKillAndWreck) {
    Scenario s({.screen = "rm_easy2"});
    s.run(androidAt(kSpot));
    s.dump();
    // Together the shots deal 15 against 7 hit points, so the second one already brings the
    // android below zero and the third hits it while it is dying.
    s.run(shotAt("piercing", kSpotX, kSpotY, 5) + shotAt("freezing", kSpotX, kSpotY, 5) +
          shotAt("stun", kSpotX, kSpotY, 5) + "step 1");
    Json hit = s.dump();
    ASSERT_EQ(countOf(hit, "android_easy"), 1);  // dying, but still there until its update
    EXPECT_EQ(countOf(hit, "android_e"), 0);
    s.run("step 1");
    // Bounty, counters and file events are read from the same dump, because the events belong to
    // the steps since the dump before it.
    Json d = s.dump();
    EXPECT_EQ(countOf(d, "android_easy"), 0);
    EXPECT_EQ(countOf(d, "android_e"), 1);
    EXPECT_DOUBLE_EQ(d["globals"]["soldiercounter"].get<double>(), 1);
    EXPECT_DOUBLE_EQ(d["globals"]["totalgold"].get<double>(), 6);
    // The match starts with 400 gold, and the kill in wave 0 adds 6.
    EXPECT_DOUBLE_EQ(money(d), 400 + 6);
    auto writes = fileWrites(d, "Stat6");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["section"].get<std::string>(), "Statistics");
    EXPECT_DOUBLE_EQ(writes[0]["value"].get<double>(), 6);
    // The kill must not be counted again in later frames.
    s.run("step 5");
    EXPECT_DOUBLE_EQ(s.dump()["globals"]["soldiercounter"].get<double>(), 1);
}

TEST(Death, TheBountyGrowsEveryThirdWave) {
    // The bounty is 6 plus a third of the wave rounded up: wave 3 gives 6 + 1 = 7, wave 4 gives 6
    // + 2 = 8 and wave 10 gives 6 + 4 = 10.
    const std::pair<int, double> cases[] = {{0, 6}, {1, 7}, {3, 7},  {4, 8},
                                            {6, 8}, {7, 9}, {10, 10}};
    for (auto [wave, bounty] : cases) {
        SCOPED_TRACE(wave);
        Scenario s({.screen = "rm_easy2"});
        s.run("set controller.wave " + std::to_string(wave) + "\nset controller.money 0\n" +
              androidAt(kSpot) + "set android_easy.hp 0\nstep 1");
        Json d = s.dump();
        EXPECT_DOUBLE_EQ(money(d), bounty);
        EXPECT_DOUBLE_EQ(d["globals"]["totalgold"].get<double>(), bounty);
    }
}

TEST(Death, NoHitPointsLeftMeansDeathAnyAboveMeansLife) {
    for (double hp : {0.0, -3.0, 0.001}) {
        SCOPED_TRACE(hp);
        Scenario s({.screen = "rm_easy2"});
        // std::to_string writes six decimals, so 0.001 reaches the script as 0.001000 and stays
        // above zero. A value below a millionth could be written as zero.
        s.run(androidAt(kSpot) + "set android_easy.hp " + std::to_string(hp) + "\nstep 1");
        EXPECT_EQ(countOf(s.dump(), "android_easy"), hp > 0 ? 1 : 0);
    }
}

TEST(Death, TheWreckFliesOnTheWayTheKillingShotWent) {
    // 260 px along the road the android walks down the x = 200 stretch; the shot flies right.
    Scenario s({.screen = "rm_easy2"});
    s.run(androidAt(260) + shotAt("piercing", 200, 124, 10, 0) + "step 1");
    // The android faces down while the shot flies right, so the wreck's direction of 0 below can
    // have come from the shot and not from the android.
    EXPECT_DOUBLE_EQ(android(s)["direction"].get<double>(), 270);
    s.run("step 1");
    Json d = s.dump();
    const Json* w = Scenario::firstOf(d, "android_e");
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ((*w)["direction"].get<double>(), 0);
    EXPECT_DOUBLE_EQ((*w)["angle"].get<double>(), 0);
    EXPECT_NEAR((*w)["speed"].get<double>(), 2 - 0.04, 1e-12);  // friction from its first move
    double x = (*w)["x"].get<double>(), y = (*w)["y"].get<double>();
    // The position was copied out before this step; the pointer w still refers to the older dump
    // and is set again from the later one.
    s.run("step 10");
    Json later = s.dump();
    w = Scenario::firstOf(later, "android_e");
    ASSERT_NE(w, nullptr);
    EXPECT_GT((*w)["x"].get<double>(), x);
    EXPECT_DOUBLE_EQ((*w)["y"].get<double>(), y);
    EXPECT_GT((*w)["angle"].get<double>(), 0);  // it spins while it slides
}

TEST(Death, APoisonKillIsNoticedAtOnceAndTheWreckFollowsTheLastShot) {
    Scenario s({.screen = "rm_easy2"});
    // The poison shot flies up (90): the last shot to hit before the tick.
    s.run(androidAt(kSpot) + "set android_easy.hp 6\n" + shotAt("posion", kSpotX, kSpotY, 2, 90) +
          "set posion.overtime 35\nstep 31");
    // The shot's own damage takes 6 down to 4, exactly one dose of floor(35 / 8) = 4, so the first
    // tick is the fatal one.
    EXPECT_DOUBLE_EQ(field(android(s), "hp"), 4);
    s.run("step 1");  // the first tick takes the last 4
    Json d = s.dump();
    // The android is gone in the same step as the tick, whereas a kill by a shot shows one step
    // later.
    EXPECT_EQ(countOf(d, "android_easy"), 0);
    const Json* w = Scenario::firstOf(d, "android_e");
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ((*w)["direction"].get<double>(), 90);
}

TEST(Death, TheWreckExplodesOnlyWithGraphicsOnAndCrumblesAtItsAnimationEnd) {
    for (int graphics : {1, 0}) {
        SCOPED_TRACE(graphics);
        Scenario s({.screen = "rm_easy2"});
        s.run("set graphics " + std::to_string(graphics) + "\n" + androidAt(kSpot) +
              "set android_easy.hp 0\nstep 1");
        Json d = s.dump();
        const Json* w = Scenario::firstOf(d, "android_e");
        ASSERT_NE(w, nullptr);
        EXPECT_DOUBLE_EQ((*w)["frame"].get<double>(), 0.5);  // made in this frame's update
        EXPECT_EQ(countOf(d, "explosion"), graphics);
        EXPECT_EQ(countOf(d, "mark_big"), graphics);
        // 16 frames at half a frame per frame: 32 frames in all, this one included.
        s.run("step 30");
        // One frame passed in the step above and 30 here, so this is frame 31 of 32 and the wreck
        // must still stand.
        EXPECT_EQ(countOf(s.dump(), "android_e"), 1);
        s.run("step 1");
        EXPECT_EQ(countOf(s.dump(), "android_e"), 0);
    }
}

TEST(Death, TheAllTimeGoldIsInTheProfileRightAfterTheKill) {
    Scenario s({.screen = "rm_easy2"});
    // The first android is dead before the second is created, so the set line has one android to
    // address. Two wave 0 bounties of 6 make the 12 expected in the file.
    s.run(androidAt(kSpot) + "set android_easy.hp 0\nstep 1\n" + androidAt(kSpot) +
          "set android_easy.hp 0\nstep 1");
    // The profile is read while the scenario is still running, so the value must have been written
    // at the kill and not when the match closes.
    std::ifstream in(s.dataDir() + "/TDData.ini");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[Statistics]"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("Stat6=12"), std::string::npos) << text.str();
}

}  // namespace
