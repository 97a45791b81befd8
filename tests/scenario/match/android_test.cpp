// The android as the player sees it: its road, its speed under slow and stun, its drawing,
// its wings and its leak at the end of the road.
#include <gtest/gtest.h>

#include "tests/scenario/match/match_scenario.h"

using namespace match_test;

namespace {

// The sprite ops of one sprite in the last frame.
std::vector<Json> spritesNamed(const Json& d, const std::string& sprite) {
    // Keeps the drawing order and comes back empty when the sprite was not drawn, which the tests
    // use to show that something is absent.
    std::vector<Json> out;
    for (const Json& op : Scenario::drawsOf(d, "sprite"))
        if (op["sprite"].get<std::string>() == sprite) out.push_back(op);
    return out;
}

// googletest builds the fixture anew for each test, so changes to the android or the controller do
// not carry over.
class AndroidOnEasy : public testing::Test {
  protected:
    // One android on easy's road, created at the entry point, with hax 10.
    AndroidOnEasy() : s({.screen = "rm_easy2"}) {
        // hax must be set before the android is created, because the android takes its hit points
        // from it at that moment; set afterwards, hp and maxhp would not be 10.
        s.run("set controller.hax 10\ncreate android_easy 0 88");
    }
    Scenario s;
};

TEST_F(AndroidOnEasy, StartsAtTheRoadsFirstPointWithItsRecordAndWings) {
    Json d = s.dump();
    Json a = entityOf(d, "android_easy");
    // The x of 0 given at creation is not kept: joining the road moves the android to the road's
    // first point, at -24.
    EXPECT_EQ(a["x"].get<double>(), -24);
    EXPECT_EQ(a["y"].get<double>(), 88);
    EXPECT_EQ(a["path"].get<std::string>(), "pth_easynew");
    Json f = a["fields"];
    EXPECT_EQ(f["hp"].get<double>(), 10);
    EXPECT_EQ(f["maxhp"].get<double>(), 10);
    EXPECT_EQ(f["myspeed"].get<double>(), 1.5);
    for (const char* zero : {"frozen", "stuned", "overtime", "al", "ringle", "in"})
        EXPECT_EQ(f[zero].get<double>(), 0) << zero;
    // The wings are a separate entity that comes with the android and is tied to it by id through
    // origin.
    Json wings = entityOf(d, "fly");
    EXPECT_EQ(wings["fields"]["origin"].get<double>(), a["id"].get<double>());
    EXPECT_EQ(wings["x"].get<double>(), -24);
}

TEST_F(AndroidOnEasy, WalksAtItsSpeedLessSlowAndStunNeverBelowZero) {
    // The expected speed is 1.5 - frozen - stuned, held at 0. With 0.8 and 0 that is 0.7; with 0.8
    // and 1.5 it would be -0.8, so the android stands still instead of walking backwards.
    struct Case {
        double frozen, stuned, speed;
    };
    for (const Case& c : {Case{0, 0, 1.5}, Case{0.8, 0, 0.7}, Case{1, 0, 0.5}, Case{0, 1.5, 0},
                          Case{0.8, 1.5, 0}}) {
        // Both fields are written for every case, so one android can serve them all without a
        // value left over from the case before.
        s.run("set android_easy.frozen " + std::to_string(c.frozen) + "\nset android_easy.stuned " +
              std::to_string(c.stuned) + "\nstep 1");
        EXPECT_DOUBLE_EQ(entityOf(s.dump(), "android_easy")["path_speed"].get<double>(), c.speed)
            << "frozen " << c.frozen << " stuned " << c.stuned;
    }
}

TEST_F(AndroidOnEasy, DrawsItsBodyTurnedToTheRoadAndAFullHealthBarAbove) {
    // Halfway down the first vertical leg, walking down the screen.
    s.run("set android_easy.path_position 0.2\nstep 1");
    Json d = s.dump();
    Json a = entityOf(d, "android_easy");
    // Angles run counter-clockwise from the right, so 270 points down the screen. This is asserted
    // first because the body's angle below is meant to match it.
    ASSERT_EQ(a["direction"].get<double>(), 270);
    auto body = spritesNamed(d, "spr_android");
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0]["angle"].get<double>(), 270);
    EXPECT_EQ(body[0]["xscale"].get<double>(), 1);
    EXPECT_EQ(body[0]["alpha"].get<double>(), 1);
    auto bar = spritesNamed(d, "spr_glow");
    ASSERT_EQ(bar.size(), 1u);
    // Frame 46 is the full bar, as hp equals maxhp here.
    EXPECT_EQ(bar[0]["frame"].get<double>(), 46);
    EXPECT_EQ(bar[0]["x"].get<double>(), a["x"].get<double>());
    EXPECT_EQ(bar[0]["y"].get<double>(), a["y"].get<double>() - 16);
    EXPECT_EQ(bar[0]["alpha"].get<double>(), 0.85);
    EXPECT_EQ(bar[0]["angle"].get<double>(), 0);
    // The ghost sprite is the frost layer and belongs to a slowed android; this one has frozen at
    // 0.
    EXPECT_TRUE(spritesNamed(d, "spr_android_ghost").empty());
}

TEST_F(AndroidOnEasy, HealthBarFrameFollowsTheHitPointsLeft) {
    struct Case {
        double hp, frame;
    };
    // The frame is 46 * hp / maxhp, rounded down and held between 0 and 46. With maxhp 10, 5 gives
    // 23, 9.99 gives 45.95 and so 45, 0.1 gives 0.46 and so 0, and 25 would give 115 but stops at
    // 46.
    for (const Case& c : {Case{10, 46}, Case{5, 23}, Case{9.99, 45}, Case{0.1, 0}, Case{25, 46}}) {
        s.run("set android_easy.hp " + std::to_string(c.hp) + "\nstep 1");
        auto bar = spritesNamed(s.dump(), "spr_glow");
        ASSERT_EQ(bar.size(), 1u);
        EXPECT_EQ(bar[0]["frame"].get<double>(), c.frame) << "hp " << c.hp;
    }
    // At 0 or below it dies in its next update, so only a killing shot, which lands after the
    // updates, shows that bar; each case gets a fresh android.
    for (double left : {0.0, -3.0}) {
        // The first step removes the android of the previous case, so the lookups below find the
        // new one and not a leftover.
        s.run("set android_easy.hp 0\nstep 1\ncreate android_easy 0 88\nset android_easy.hp 10");
        Json a = entityOf(s.dump(), "android_easy");
        // The shot is placed on the android and its damage picks the final hp: 10 leaves 0, and 13
        // leaves -3.
        s.run("create piercing " + std::to_string(a["x"].get<double>()) + " " +
              std::to_string(a["y"].get<double>()) + "\nset piercing.damage " +
              std::to_string(10 - left) + "\nstep 1");
        Json d = s.dump();
        // Confirms that the shot landed once and that the android is still there to be drawn;
        // otherwise the bar would prove nothing.
        ASSERT_EQ(fieldsOf(d, "android_easy")["hp"].get<double>(), left);
        auto bar = spritesNamed(d, "spr_glow");
        ASSERT_EQ(bar.size(), 1u);
        // For -3 the formula would give -13.8, so this covers the lower limit of the frame.
        EXPECT_EQ(bar[0]["frame"].get<double>(), 0) << "hp " << left;
    }
}

TEST_F(AndroidOnEasy, HoverEnlargesBodyAndFrostButNotTheBarOrTheWings) {
    // The android walks first and the pointer is put on it only then, so that it is still under
    // the pointer in the last frame. The slow is there to bring out the frost sprites.
    s.run("set android_easy.frozen 0.8\nstep 2\npointer @android_easy\nstep 1");
    Json d = s.dump();
    EXPECT_EQ(fieldsOf(d, "android_easy")["in"].get<double>(), 1);
    auto body = spritesNamed(d, "spr_android");
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0]["xscale"].get<double>(), 1.25);
    EXPECT_EQ(body[0]["yscale"].get<double>(), 1.25);
    EXPECT_EQ(body[0]["alpha"].get<double>(), 0.75);
    // The frost grows with the body but stays opaque, while the body fades to 0.75.
    auto frost = spritesNamed(d, "spr_android_ghost");
    ASSERT_EQ(frost.size(), 1u);
    EXPECT_EQ(frost[0]["xscale"].get<double>(), 1.25);
    EXPECT_EQ(frost[0]["alpha"].get<double>(), 1);
    EXPECT_EQ(frost[0]["frame"].get<double>(), 0);
    EXPECT_EQ(spritesNamed(d, "spr_glow")[0]["xscale"].get<double>(), 1);
    // A slowed android's wings use their own ghost sprite at 0.9 scale and alpha. Hovering does
    // not change these, so they are not 1.25 times larger.
    auto wings = spritesNamed(d, "spr_wings_ghost");
    ASSERT_EQ(wings.size(), 1u);
    EXPECT_EQ(wings[0]["xscale"].get<double>(), 0.9);
    EXPECT_EQ(wings[0]["alpha"].get<double>(), 0.9);
    // A held button is no hover.
    s.run("press left\nstep 1");
    EXPECT_EQ(spritesNamed(s.dump(), "spr_android")[0]["xscale"].get<double>(), 1);
}

TEST_F(AndroidOnEasy, WingsFollowAndFlapAtHalfTheWalkingSpeed) {
    s.run("step 10");
    Json d = s.dump();
    Json wings = entityOf(d, "fly");
    EXPECT_EQ(wings["fields"]["origin"].get<double>(),
              entityOf(d, "android_easy")["id"].get<double>());
    // They move to the android in their update, before it walks on in that frame.
    EXPECT_DOUBLE_EQ(wings["x"].get<double>(),
                     entityOf(d, "android_easy")["x"].get<double>() - 1.5);
    // At normal speed the wings have their plain sprite at full scale, unlike the frosted ones.
    auto drawn = spritesNamed(d, "spr_wings");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]["xscale"].get<double>(), 1);
    // Each of the ten updates advances the flap by half of 1.5, so 0.75. That makes 7.5, and the
    // frame count wraps once at 4, leaving 3.5.
    EXPECT_DOUBLE_EQ(drawn[0]["frame"].get<double>(), 10 * 0.75 - 4);
}

TEST_F(AndroidOnEasy, LeakAtTheRoadsEndCostsOneLifeAndTheWingsFollowItOut) {
    // Drops the events of the match's start, so that the leak's sound is the only one in the next
    // dump.
    s.dump();
    // So close to the end that a single step carries the android past it.
    s.run("set android_easy.path_position 0.999\nstep 1");
    Json d = s.dump();
    EXPECT_EQ(global(d, "lives"), 9);
    EXPECT_TRUE(Scenario::entitiesOf(d, "android_easy").empty());
    auto sounds = eventsOf(d, "sound", "play");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["sound"].get<std::string>(), "snd_LoseLife");
    EXPECT_EQ(Scenario::entitiesOf(d, "fly").size(), 1u) << "the wings go in their next update";
    EXPECT_TRUE(spritesNamed(d, "spr_wings").empty()) << "but are not drawn without an android";
    s.run("step 1");
    d = s.dump();
    // The second step also shows that the wings' removal costs no further life.
    EXPECT_TRUE(Scenario::entitiesOf(d, "fly").empty());
    EXPECT_EQ(global(d, "lives"), 9);
    EXPECT_EQ(fieldsOf(d, "controller_easy")["money"].get<double>(), 400) << "a leak pays nothing";
}

// In spite of its name, android_easy is used on all the battlefields: its road comes from the
// screen's difficulty and its hit points from the controller's starting hax, which is left
// untouched here.
TEST(Android, TakesTheRoadOfTheBattlefieldsDifficulty) {
    for (const auto* row : everyDifficulty()) {
        Scenario s({.screen = row->screen});
        s.run("create android_easy 300 300");
        Json a = entityOf(s.dump(), "android_easy");
        EXPECT_EQ(a["path"].get<std::string>(), row->road);
        EXPECT_EQ(a["fields"]["hp"].get<double>(),
                  testing_support::rulesOf(row->difficulty).startHax);
    }
}

TEST(Android, TheLastLifeLostToALeakEndsTheMatch) {
    Scenario s({.screen = "rm_extreme3"});
    s.run("set lives 1\ncreate android_easy 0 88\nset android_easy.path_position 0.999\nstep 1");
    Json d = s.dump();
    // The leak and the controller's reaction fall in the same step: with lives at 0, timer 10 is
    // already set to its full 30 frames.
    EXPECT_EQ(global(d, "lives"), 0);
    EXPECT_EQ(entityOf(d, "controller_extreme")["timers"]["10"].get<double>(), 30);
}

}  // namespace
