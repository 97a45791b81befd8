// The four raiders as the player meets them: toughness, motion, engines, what hits do to them,
// what their kills pay and leave behind, and how they cost a life.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/scenario/combat/combat_scenario.h"
#include "tests/scenario/match/match_scenario.h"

using combat_test::shotAt;
using match_test::entityOf;
using match_test::eventsOf;
using match_test::global;
using testing_support::Json;
using testing_support::Scenario;

namespace {

// Where the controller's timers make each kind on easy: tanks at the entry point, aircraft one
// pixel right of the controller (-40) at some height.
struct Raid {
    const char* kind;
    double x, y;
};
// The height 88 marks a tank: the leak test below tells tanks from aircraft by it, and the poison
// test tells aircraft by their negative x.
constexpr Raid kBossTank{"boss_easy", 0, 88};
constexpr Raid kLargeTank{"hand", 0, 88};
constexpr Raid kAircraft{"aircraft", -39, 200};
constexpr Raid kStealthcraft{"stealthcraft", -39, 300};
constexpr Raid kEveryRaid[] = {kBossTank, kLargeTank, kAircraft, kStealthcraft};

// The coordinates are written with six decimals, and the closing newline lets callers append
// further commands directly.
std::string create(const Raid& r) {
    return "create " + std::string(r.kind) + " " + std::to_string(r.x) + " " + std::to_string(r.y) +
           "\n";
}

// On easy: hax 10 and gold 0, so bounties read straight off the gold, and lives to spare.
const std::string kEasyMatch = "set controller.hax 10\nset controller.money 0\nset lives 1000\n";

// Counts the plays since the previous dump, so a caller that steps once per dump learns what a
// single frame played.
int plays(const Json& d, const std::string& sound) {
    int n = 0;
    for (const Json& e : eventsOf(d, "sound", "play"))
        if (e["sound"].get<std::string>() == sound) ++n;
    return n;
}

bool drawsSprite(const Json& d, const std::string& sprite) {
    for (const Json& op : Scenario::drawsOf(d, "sprite"))
        if (op["sprite"].get<std::string>() == sprite) return true;
    return false;
}

struct MotionCase {
    Raid raid;
    double hp;  // with hax 10
    double myspeed;
    bool onRoad;
    double speed;          // road speed for tanks, horizontal speed for aircraft
    double frameAfterTen;  // animation frame ten frames in (-1: its look changes meanwhile)
    const char* engine;
    std::vector<int> engineFrames;  // of the first sixty: the first frame, then every interval
};

TEST(Raiders, RecordMotionAnimationAndEngine) {
    const MotionCase cases[] = {
        {kBossTank, 100, 0.85, true, 0.85, 2, "sndTankDrive", {1, 16, 31, 46}},
        {kLargeTank, 400, 0.25, true, 0.25, 2, "sndBossTankDrive", {1, 16, 31, 46}},
        {kAircraft, 15, 0.8, false, 1.8, 0, "sndPlaneFly", {1, 26, 51}},
        {kStealthcraft, 11.5, 1.8, false, 1.8, -1, "sndPlaneFly", {1, 16, 31, 46}},
    };
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(c.raid.kind);
        Scenario s({.screen = "rm_easy2"});
        s.run(kEasyMatch + create(c.raid));
        // Drops what the creation itself reported, so the engine sounds counted below come from
        // the steps.
        s.dump();
        std::vector<int> engineFrames;
        Json afterTen;
        for (int frame = 1; frame <= 60; ++frame) {
            s.run("step 1");
            Json d = s.dump();
            // Adds the frame once per play, so a sound started twice in one frame would show up as
            // a repeated number and fail the comparison. The boss tank's engine sounds every 15
            // frames from frame 1; the next one would be 61, outside the window.
            for (int n = plays(d, c.engine); n > 0; --n) engineFrames.push_back(frame);
            if (frame == 10) afterTen = d;
        }
        EXPECT_EQ(engineFrames, c.engineFrames);
        Json r = entityOf(afterTen, c.raid.kind);
        EXPECT_NEAR(r["fields"]["hp"].get<double>(), c.hp, 1e-9);
        EXPECT_NEAR(r["fields"]["maxhp"].get<double>(), c.hp, 1e-9);
        EXPECT_EQ(r["fields"]["myspeed"].get<double>(), c.myspeed);
        if (c.frameAfterTen >= 0) {
            EXPECT_NEAR(r["frame"].get<double>(), c.frameAfterTen, 1e-9);
        }
        // Tanks move along the road's path and aircraft fly by horizontal speed without any path,
        // so the speed is read from a different property for each. An aircraft is at -39 + 10 x
        // 1.8 = -21 after ten frames.
        if (c.onRoad) {
            EXPECT_EQ(r["path"].get<std::string>(), "pth_easynew");
            EXPECT_EQ(r["path_speed"].get<double>(), c.speed);
        } else {
            EXPECT_TRUE(r["path"].is_null());
            EXPECT_EQ(r["hspeed"].get<double>(), c.speed);
            EXPECT_NEAR(r["x"].get<double>(), c.raid.x + 10 * c.speed, 1e-9);
            EXPECT_EQ(r["y"].get<double>(), c.raid.y) << "a straight line";
        }
    }
}

TEST(Raiders, FreezingAndStunningHitsShowButNeverChangeTheirSpeed) {
    struct Case {
        Raid raid;
        const char* overlay;  // nullptr: tanks show no frost
        bool onRoad;
        double myspeed, speed;
    };
    const Case cases[] = {{kBossTank, nullptr, true, 0.85, 0.85},
                          {kLargeTank, nullptr, true, 0.25, 0.25},
                          {kAircraft, "spr_aircraft_ghost", false, 0.8, 1.8},
                          {kStealthcraft, "spr_stealthplane_ghost", false, 1.8, 1.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raid.kind);
        Scenario s({.screen = "rm_easy2"});
        s.run(kEasyMatch + create(c.raid) + "step 20");
        // The order matters: the slow of 60 frames from the first pass is still running when the
        // stun lands a few steps later, which is why frozen is expected to be 1 in both passes.
        for (const char* shot : {"freezing", "stun"}) {
            SCOPED_TRACE(shot);
            Json r = entityOf(s.dump(), c.raid.kind);
            // The shot is aimed at the position just read, since the raider has moved on. The
            // first step lands it, and the second lets the raider update and draw with the effect
            // in place.
            s.run(shotAt(shot, r["x"].get<double>(), r["y"].get<double>(), 0) +
                  "set freezing.freeze 1\nset freezing.freezefor 60\nset stun.stunfor 60\n"
                  "step 2");
            Json d = s.dump();
            r = entityOf(d, c.raid.kind);
            EXPECT_TRUE(r["timers"].contains("0")) << "the effect is timed as on an android";
            // For the aircraft this is 0.8, its myspeed, and not the 1.8 it flies at.
            if (std::string(shot) == "stun") {
                EXPECT_EQ(r["fields"]["stuned"].get<double>(), c.myspeed)
                    << "a stun records the raider's own speed";
            }
            EXPECT_EQ(r["fields"]["frozen"].get<double>(), 1);
            // This is the rule the test guards: the status is recorded and timed, yet the raider
            // moves on at its own pace.
            EXPECT_EQ(c.onRoad ? r["path_speed"].get<double>() : r["hspeed"].get<double>(),
                      c.speed);
            // The overlay must be drawn in the stun pass too, because the slow is still active
            // then.
            if (c.overlay) {
                EXPECT_TRUE(drawsSprite(d, c.overlay));
            } else {
                EXPECT_FALSE(drawsSprite(d, "spr_android_ghost"));
            }
        }
    }
}

TEST(Raiders, BountyIsTheWavePlusTheKindsAddend) {
    struct Case {
        Raid raid;
        double wave, bounty;
    };
    // The addends are 50 for the boss tank, 150 for the large tank, 12 for the aircraft and 18 for
    // the stealthcraft: an aircraft killed in wave 37 pays 37 + 12 = 49.
    const Case cases[] = {
        {kBossTank, 0, 50},   {kBossTank, 10, 60},    {kBossTank, 37, 87},
        {kLargeTank, 0, 150}, {kLargeTank, 10, 160},  {kAircraft, 10, 22},
        {kAircraft, 37, 49},  {kStealthcraft, 0, 18}, {kStealthcraft, 10, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.raid.kind) + " in wave " + std::to_string(c.wave));
        Scenario s({.screen = "rm_easy2"});
        // The total starts at 1000 while the gold starts at 0, so a mix-up of the two would show.
        s.run(kEasyMatch + "set controller.wave " + std::to_string(c.wave) +
              "\nset totalgold 1000\n" + create(c.raid) + "step 1\nset " + c.raid.kind + ".hp 0");
        // Empties the events so that the next dump holds just those of the step in which the
        // raider dies.
        s.dump();
        s.run("step 1");
        Json d = s.dump();
        EXPECT_EQ(entityOf(d, "controller_easy")["fields"]["money"].get<double>(), c.bounty);
        EXPECT_EQ(global(d, "totalgold"), 1000 + c.bounty);
        std::vector<double> stat6;
        for (const Json& e : eventsOf(d, "file", "write"))
            if (e["key"].get<std::string>() == "Stat6") stat6.push_back(e["value"].get<double>());
        // Comparing with a list of one value proves both the amount and that the key was written a
        // single time.
        EXPECT_EQ(stat6, std::vector<double>{1000 + c.bounty}) << "written in the kill's update";
    }
}

TEST(Raiders, AKillCountsItsClassAndLeavesItsWreckAndExplosion) {
    struct Case {
        Raid raid;
        const char* counter;
        const char* wreck;
        double wreckSpeedAfterOneFrame;  // the creator's speed less one frame of friction
        const char* explosion;
    };
    // The stealthcraft's wreck has no friction and keeps its 4, and the large tank's wreck does
    // not move at all. The other two have already lost one frame of friction, for example 4 - 0.14
    // = 3.86.
    const Case cases[] = {
        {kBossTank, "elitecounter", "android_e", 2 - 0.04, "explosion2"},
        {kLargeTank, "bosscounter", "hand_e", 0, "explosion2"},
        {kAircraft, "elitecounter", "aircraft_e", 4 - 0.14, "explosion3"},
        {kStealthcraft, "elitecounter", "stealthplane_e", 4, "explosion3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raid.kind);
        Scenario s({.screen = "rm_easy2"});
        // Graphics off: only the optional explosion of the boss tank's wreck goes.
        s.run(kEasyMatch + "set graphics 0\n" + create(c.raid) + "step 30\nset " + c.raid.kind +
              ".hp 0\nset " + c.raid.kind + ".ringle 270\nstep 1");
        Json d = s.dump();
        EXPECT_EQ(Scenario::firstOf(d, c.raid.kind), nullptr);
        EXPECT_EQ(global(d, c.counter), 1);
        // A raider counts in its own class and must not be counted as a soldier as well.
        EXPECT_EQ(global(d, "soldiercounter"), 0);
        Json wreck = entityOf(d, c.wreck);
        EXPECT_NEAR(wreck["speed"].get<double>(), c.wreckSpeedAfterOneFrame, 1e-9);
        if (c.wreckSpeedAfterOneFrame > 0) {
            // ringle holds the shot's direction turned by 180 degrees, so 270 sends the wreck off
            // at 90. A wreck at rest has no direction worth checking, hence the condition.
            EXPECT_NEAR(wreck["direction"].get<double>(), 90, 1e-9);
        }
        EXPECT_NE(Scenario::firstOf(d, c.explosion), nullptr);
        // With graphics off, just the aircraft's wreck still makes a plain explosion; the
        // explosion2 or explosion3 of the kill appears in either case.
        const bool wreckBursts = std::string(c.wreck) == "aircraft_e";
        EXPECT_EQ(Scenario::firstOf(d, "explosion") != nullptr, wreckBursts);
    }
}

TEST(Raiders, TheLargeTanksWreckStaysWhereItDiedAndTheAircraftsSlidesOn) {
    for (const Raid& raid : {kLargeTank, kAircraft}) {
        SCOPED_TRACE(raid.kind);
        Scenario s({.screen = "rm_easy2"});
        s.run(kEasyMatch + create(raid) + "step 40\nset " + raid.kind + ".hp 0\nset " + raid.kind +
              ".ringle 180\nstep 1");
        // This compares the pointers and not the text. It works because the loop copies the Raid
        // constants, and a copy keeps the same kind pointer.
        Json wreck = entityOf(s.dump(), raid.kind == kLargeTank.kind ? "hand_e" : "aircraft_e");
        s.run("step 20");
        Json later = entityOf(s.dump(), raid.kind == kLargeTank.kind ? "hand_e" : "aircraft_e");
        if (raid.kind == kLargeTank.kind) {
            EXPECT_EQ(later["x"].get<double>(), wreck["x"].get<double>());
        } else {
            // Frames 2 to 21 after the kill it moves 4 - 0.14 k: some 48 px further right.
            EXPECT_NEAR(later["x"].get<double>(),
                        wreck["x"].get<double>() + 20 * 4 - 0.14 * (2 + 21) * 10, 1e-6);
            // One frame of friction passed in the kill's step and 20 more here, so the speed is 4
            // - 21 x 0.14 = 1.06.
            EXPECT_NEAR(later["speed"].get<double>(), 4 - 21 * 0.14, 1e-9);
        }
    }
}

TEST(Raiders, APoisonRunHasElevenTicks) {
    for (const Raid& raid : kEveryRaid) {
        SCOPED_TRACE(raid.kind);
        Scenario s({.screen = "rm_easy2"});
        s.run(kEasyMatch);
        // Aircraft start on the screen so they are still on it after the run.
        Raid start = raid;
        if (raid.x < 0) start.x = 20;
        // A thousand hit points let the raider outlive the whole run, so it can be read from the
        // dump after every step.
        s.run(create(start) + "step 1\nset " + raid.kind + ".hp 1000");
        Json r = entityOf(s.dump(), raid.kind);
        // The shot deals no damage of its own, so each change counted below is a poison tick.
        s.run(shotAt("posion", r["x"].get<double>(), r["y"].get<double>(), 0) +
              "set posion.overtime 35\nstep 1");
        int ticks = 0;
        double hp = 1000;
        for (int f = 0; f < 360; ++f) {
            s.run("step 1");
            double now = entityOf(s.dump(), raid.kind)["fields"]["hp"].get<double>();
            if (now != hp) ++ticks;
            hp = now;
        }
        EXPECT_EQ(ticks, 11);
        // A strength of 35 gives a dose of 4, the same as on an android, so eleven ticks leave
        // 1000 - 44 = 956.
        EXPECT_EQ(hp, 1000 - 11 * 4);
    }
}

TEST(Raiders, TanksLeakAtTheRoadsEndAircraftWhenTheyLeaveTheScreen) {
    for (const Raid& raid : kEveryRaid) {
        SCOPED_TRACE(raid.kind);
        Scenario s({.screen = "rm_easy2"});
        // kEasyMatch is left out here because it raises the lives to 1000, while the loop below
        // waits for them to drop from the usual 10.
        s.run("set controller.money 0\n" + create(raid));
        const bool tank = raid.y == 88;
        // Tanks are put just before the end of the road; aircraft cross the whole screen.
        if (tank) s.run(std::string("set ") + raid.kind + ".path_position 0.9995");
        int frames = 0, lossSounds = 0;
        Json d = s.dump();
        // The limit of 600 frames ends the loop when a raider does not leak, so the test then
        // fails on the lives instead of running on.
        while (global(d, "lives") == 10 && frames < 600) {
            s.run("step 1");
            ++frames;
            d = s.dump();
            // Each dump covers one step, so the sounds have to be added up to prove that the loss
            // is heard a single time.
            lossSounds += plays(d, "snd_LoseLife");
        }
        EXPECT_EQ(global(d, "lives"), 9);
        EXPECT_EQ(Scenario::firstOf(d, raid.kind), nullptr);
        EXPECT_EQ(lossSounds, 1);
        EXPECT_EQ(entityOf(d, "controller_easy")["fields"]["money"].get<double>(), 0)
            << "pays nothing";
        // A leak is not a kill, so neither class counter may move.
        EXPECT_EQ(global(d, "elitecounter") + global(d, "bosscounter"), 0);
        // After 477 frames the craft is at 819.6 and the left end of its hit box at 799.6, still
        // inside the 800 px screen. In frame 478 it is at 821.4 and the left end at 801.4.
        if (!tank) {
            // Gone once the left end of its hit box (20 px left of it) passes the right edge:
            // from -39 at 1.8 px a frame, in frame 478, not when it first enters the screen.
            EXPECT_EQ(frames, 478);
        }
    }
}

TEST(Raiders, TheStealthcraftCloaksAtItsFirstAnimationEndForGood) {
    Scenario s({.screen = "rm_easy2"});
    s.run(kEasyMatch + create(kStealthcraft));
    int frames = 0;
    std::string look = "spr_stealthplane";
    // Steps until the sprite changes; the limit of 400 frames keeps the loop finite, and a craft
    // that did not cloak would fail the check on its look.
    while (look == "spr_stealthplane" && frames < 400) {
        EXPECT_EQ(entityOf(s.dump(), "stealthcraft")["sprite"].get<std::string>(), look);
        s.run("step 1");
        ++frames;
        look = entityOf(s.dump(), "stealthcraft")["sprite"].get<std::string>();
    }
    EXPECT_EQ(look, "spr_stealth");
    // It must be visible for at least one frame, so a craft that is cloaked from its first step
    // fails.
    EXPECT_GT(frames, 1);
    // Another 100 frames show that the look does not switch back after the change.
    s.run("step 100");
    EXPECT_EQ(entityOf(s.dump(), "stealthcraft")["sprite"].get<std::string>(), "spr_stealth");
}

// Wings made on a point another enemy stands on follow the android that made them.
TEST(Wings, FollowTheirOwnAndroidWhenAnotherEnemyIsCreatedOnTheSamePoint) {
    // Other raiders are tried before and after the android, and the last row puts two androids on
    // one point, where position alone cannot tell which of them made a wing.
    const std::vector<std::vector<std::string>> orders = {
        {"boss_easy", "android_easy"},
        {"hand", "android_easy"},
        {"android_easy", "boss_easy"},
        {"android_easy", "android_easy"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order[0] + " then " + order[1]);
        Scenario s({.screen = "rm_easy2"});
        s.run("create " + order[0] + " 0 88\ncreate " + order[1] + " 0 88\nstep 30");
        Json d = s.dump();
        std::vector<Json> androids = Scenario::entitiesOf(d, "android_easy");
        std::vector<Json> wings = Scenario::entitiesOf(d, "fly");
        // One wing entity per android: the boss tank and the large tank bring none of their own.
        ASSERT_EQ(wings.size(), androids.size());
        for (size_t i = 0; i < wings.size(); ++i) {
            // Pairing by index relies on both lists keeping the order of creation, so the first
            // wings must name the first android's id as their origin and the second wings the
            // second's.
            EXPECT_EQ(wings[i]["fields"]["origin"].get<double>(), androids[i]["id"].get<double>());
        }
    }
}

}  // namespace
