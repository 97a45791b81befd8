// A placed turret's target, cadence and aim, against androids on the easy road.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/space/geometry.h"
#include "tests/scenario/turrets/turret_scenario.h"

namespace {

using namespace turret_tests;

// An android held still at the road's first point (-24, 88), tough enough to outlive any test.
const char* kStillAndroid =
    "create android_easy 0 0\nset android_easy.myspeed 0\nset android_easy.hp 1000000\n";

TEST(Targeting, KeepsATargetAtExactlyRangeAndDropsOneBeyond) {
    struct Case {
        // At 106 the distance is 106 + 24 = 130, exactly the range, and the target is kept. At 107
        // it is 131, and the turret stays idle.
        double turretX;  // on the road's first line, so the distance is turretX + 24
        bool kept;
    } cases[] = {{106, true}, {107, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turretX);
        Scenario s({.screen = "rm_easy2"});
        s.run(kStillAndroid);
        // The android already stands there when the turret is created, so a single step is enough
        // to find the target, fire and change the sprite.
        s.run("create piercing_cannon " + std::to_string(c.turretX) + " 88\nstep 1\n");
        Json d = s.dump();
        double android = Scenario::firstOf(d, "android_easy")->operator[]("id").get<double>();
        EXPECT_EQ(field(d, "piercing_cannon", "target"), c.kept ? android : tr::kNoEntity);
        // The counter reads 1 in the frame of the shot and 0 when there has been none.
        EXPECT_EQ(field(d, "piercing_cannon", "firing"), c.kept ? 1 : 0);
        EXPECT_EQ(Scenario::firstOf(d, "piercing_cannon")->operator[]("sprite").get<std::string>(),
                  c.kept ? "spr_redturret_atk" : "spr_redturret");
    }
}

TEST(Targeting, KeepsItsTargetWhenAnotherComesNearerAndTakesTheNearestWhenItLeaves) {
    Scenario s({.screen = "rm_easy2"});
    // This android keeps its walking speed, unlike the still one, and gets enough hp to survive
    // being shot during the whole walk.
    s.run("create android_easy 0 0\nset android_easy.hp 1000000\ncreate piercing_cannon 60 148\n");
    s.run("step 116\n");  // the first android walks on to about x = 150
    Json d = s.dump();
    double first = Scenario::firstOf(d, "android_easy")->operator[]("id").get<double>();
    // The rest of the test means nothing unless the first android is the target here, so a failure
    // stops it.
    ASSERT_EQ(field(d, "piercing_cannon", "target"), first);

    // A second one at the entry is nearer now, yet the turret stays on the first.
    s.run("create android_easy 0 0\nset android_easy.hp 1000000\nstep 5\n");
    // Both androids are looked up again after each new dump, because their positions have changed.
    // Index 0 is the one that entered first and index 1 the later one.
    d = s.dump();
    auto androids = Scenario::entitiesOf(d, "android_easy");
    ASSERT_EQ(androids.size(), 2u);
    auto dist = [](const Json& e) {
        return tr::pointDistance(60, 148, e["x"].get<double>(), e["y"].get<double>());
    };
    // This checks the setup itself. From (60, 148) the entry at (-24, 88) is about 103 pixels
    // away, while (150, 88) is about 108, so the newcomer really is the nearer one.
    EXPECT_LT(dist(androids[1]), dist(androids[0]));
    EXPECT_EQ(field(d, "piercing_cannon", "target"), first);

    // Once the first walks out of range the turret takes the nearest, the second.
    s.run("step 60\n");
    d = s.dump();
    androids = Scenario::entitiesOf(d, "android_easy");
    // The first android must be beyond the range of 130 before a change of target proves anything.
    EXPECT_GT(dist(androids[0]), 130);
    EXPECT_EQ(field(d, "piercing_cannon", "target"), androids[1]["id"].get<double>());
}

TEST(Targeting, TurnsTowardItsTargetFromTheNextFrame) {
    Scenario s({.screen = "rm_easy2"});
    s.run(kStillAndroid);
    s.run("create piercing_cannon 56 168\nstep 1\n");
    // The android is about 113 pixels away, inside the range, yet the angle is still 0 after the
    // first step. The turn shows one frame later.
    EXPECT_EQ(Scenario::firstOf(s.dump(), "piercing_cannon")->operator[]("angle").get<double>(), 0);
    s.run("step 1\n");
    double expected = tr::pointDirection(56, 168, -24, 88);
    // The angle comes from floating-point trigonometry, so it is compared with a small tolerance.
    EXPECT_NEAR(Scenario::firstOf(s.dump(), "piercing_cannon")->operator[]("angle").get<double>(),
                expected, 1e-9);
}

TEST(Cadence, ShotsComeEveryCeilOfSixtyOverRateMinusOneFrames) {
    struct Case {
        double rate;
        // The frames are 60 / rate - 1, rounded up. For 0.8 that is 75 - 1 = 74, and for 0.65 it
        // is 92.3 - 1 = 91.3, which becomes 92.
        int frames;
    } cases[] = {{0.4, 149}, {0.5, 119}, {0.65, 92}, {0.8, 74}, {1.399205, 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Scenario s({.screen = "rm_easy2"});
        s.run(kStillAndroid);
        // The rate is set before the first step, so the first shot already uses it. std::to_string
        // keeps six decimals, just enough for 1.399205.
        s.run("create piercing_cannon 50 88\nset piercing_cannon.rate " + std::to_string(c.rate) +
              "\nstep 1\n");
        ASSERT_EQ(field(s.dump(), "piercing_cannon", "firing"), 1);
        // The counter is already 1, so one step fewer than the interval brings it to its last
        // value. At rate 0.8, 73 steps take it from 1 to 74, and the next step fires and sets it
        // to 1 again.
        s.run("step " + std::to_string(c.frames - 1) + "\n");
        EXPECT_EQ(field(s.dump(), "piercing_cannon", "firing"), c.frames);
        s.run("step 1\n");
        EXPECT_EQ(field(s.dump(), "piercing_cannon", "firing"), 1) << "fired again";
    }
}

TEST(Cadence, TheCooldownEndsAtZeroWithNoTargetAndTheFirstTargetIsFiredAtAtOnce) {
    Scenario s({.screen = "rm_easy2"});
    s.run(kStillAndroid);
    s.run("create piercing_cannon 50 88\nstep 1\n");
    // The target walks out of range: the counter runs out and stays at 0.
    s.run("set android_easy.myspeed 8\nstep 200\n");
    Json d = s.dump();
    // Zero is the resting value: the counter does not start over while there is nothing to shoot
    // at.
    EXPECT_EQ(field(d, "piercing_cannon", "firing"), 0);
    EXPECT_EQ(field(d, "piercing_cannon", "target"), tr::kNoEntity);
    s.run(kStillAndroid);
    s.run("step 1\n");
    // One step after a target is back in range the counter is 1, so a rested turret does not wait
    // out another interval.
    EXPECT_EQ(field(s.dump(), "piercing_cannon", "firing"), 1);
}

TEST(Animation, TheAttackLookEndsWithItsAnimationAtHalfRate) {
    Scenario s({.screen = "rm_easy2"});
    s.run(kStillAndroid);
    s.run("create piercing_cannon 50 88\nstep 1\n");
    Json d = s.dump();
    const Json& t = *Scenario::firstOf(d, "piercing_cannon");
    EXPECT_EQ(t["sprite"].get<std::string>(), "spr_redturret_atk");
    // At this rate the animation moves on by half an image in each step, so the 12 steps below
    // cover 6 images.
    EXPECT_EQ(t["animation_rate"].get<double>(), 0.5);
    s.run("step 12\n");  // six frames at half rate
    EXPECT_EQ(
        Scenario::firstOf(s.dump(), "piercing_cannon")->operator[]("sprite").get<std::string>(),
        "spr_redturret");
}

TEST(Pulse, RunsBetweenZeroAndNinetyEightInANinetyNineFrameCycle) {
    Scenario s({.screen = "rm_easy2"});
    s.run("create piercing_cannon 320 200\n");
    std::vector<double> seen;
    // A dump after every step gives one sample per frame, and 200 samples hold two full cycles of
    // 99.
    for (int i = 0; i < 200; ++i) {
        s.run("step 1\n");
        seen.push_back(field(s.dump(), "piercing_cannon", "troll"));
    }
    // The value rises by 2 a frame, from 52 at sample 0 to 52 + 23 * 2 = 98 at sample 23. It stays
    // at 98 for one more frame and then falls. The top counts twice and the bottom once, which
    // makes the cycle 99 frames and not 98.
    EXPECT_EQ(seen[0], 52);
    EXPECT_EQ(seen[23], 98);
    EXPECT_EQ(seen[24], 98);
    EXPECT_EQ(seen[25], 96);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 98);
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 0);
    // The offset is added to i, not subtracted from the unsigned size, which would wrap around if
    // there were fewer than 99 samples.
    for (size_t i = 0; i + 99 < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i + 99]) << i;
}

}  // namespace
