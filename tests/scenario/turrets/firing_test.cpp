// What a turret's shot carries: its kind, speed, aimed direction, damage and handed fields.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "runtime/space/geometry.h"
#include "tests/scenario/turrets/turret_scenario.h"

namespace {

using namespace turret_tests;

// An android held still at the road's first point (-24, 88), tough enough to outlive any test.
const char* kStillAndroid =
    "create android_easy 0 0\nset android_easy.myspeed 0\nset android_easy.hp 1000000\n";

TEST(Firing, EachKindFiresItsProjectileWithItsFields) {
    // The damage bounds are inclusive. The four columns after them are the fields handed to the
    // shot, with 0 where a kind does not use one.
    struct Row {
        const char* turret;
        const char* shot;
        double speed, minDamage, maxDamage, freeze, freezefor, stunfor, overtime;
    } rows[] = {
        {"piercing_cannon", "piercing", 7.5, 12, 16, 0, 0, 0, 0},
        {"freezing_cannon", "freezing", 6, 3, 7, 0.8, 90, 0, 0},
        {"posion_cannon", "posion", 9, 3, 6, 0, 0, 0, 35},
        {"stuning_cannon", "stun", 12, 7, 18, 0, 0, 90, 0},
        {"teleporter", "teleport", 15, 15, 49, 0, 0, 0, 0},
        {"ultimatron", "ultimate", 10, 650, 799, 0.75, 300, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.turret);
        // A new scenario for each row keeps the shots and targets of one kind away from the next.
        Scenario s({.screen = "rm_easy2"});
        s.run(kStillAndroid);
        // The turret stands at the android's height and 60 px to its right (36 against -24), so a
        // direct shot flies left, at 180 degrees. The android already exists, so the turret can
        // fire in its first frame.
        s.run(std::string("create ") + r.turret + " 36 88\nstep 1\n");
        Json d = s.dump();
        auto shots = Scenario::entitiesOf(d, r.shot);
        ASSERT_EQ(shots.size(), 1u);
        const Json& p = shots[0];
        EXPECT_EQ(p["speed"].get<double>(), r.speed);
        EXPECT_NEAR(p["direction"].get<double>(), 180, 1e-9)
            << "a still target is aimed at directly";
        const Json& f = p["fields"];
        EXPECT_GE(f["damage"].get<double>(), r.minDamage);
        EXPECT_LE(f["damage"].get<double>(), r.maxDamage);
        // A value equal to its own floor is whole, so damage is never a fraction.
        EXPECT_EQ(f["damage"].get<double>(), std::floor(f["damage"].get<double>()));
        EXPECT_EQ(f["freeze"].get<double>(), r.freeze);
        EXPECT_EQ(f["freezefor"].get<double>(), r.freezefor);
        EXPECT_EQ(f["stunfor"].get<double>(), r.stunfor);
        EXPECT_EQ(f["overtime"].get<double>(), r.overtime);
    }
}

TEST(Firing, PiercingDamageCoversTwelveToSixteen) {
    Scenario s({.seed = 7, .screen = "rm_easy2"});
    s.run(kStillAndroid);
    s.run("create piercing_cannon 36 88\nset piercing_cannon.rate 20\n");
    // A shot seen in several frames adds the same value again, which a set ignores.
    std::set<double> seen;
    for (int i = 0; i < 150; ++i) {
        s.run("step 1\n");
        // Looked at after each single step, since a shot may be gone a few frames after it was
        // fired.
        for (const auto& p : Scenario::entitiesOf(s.dump(), "piercing"))
            seen.insert(p["fields"]["damage"].get<double>());
    }
    // Equality checks both ways: nothing outside 12 to 16 turns up, and each of the five values
    // does. The fixed seed keeps the rolls the same from run to run.
    EXPECT_EQ(seen, (std::set<double>{12, 13, 14, 15, 16}));
}

TEST(Firing, LeadsAWalkingTargetByDistanceOverTwentyFour) {
    // An android 96 px above the turret walking right at 1.5 is aimed 6 px ahead.
    for (const char* kind : {"teleporter", "piercing_cannon"}) {
        SCOPED_TRACE(kind);
        Scenario s({.screen = "rm_easy2"});
        // Sixteen frames at 1.5 px are 24 px, which brings the android from x = -24 to 0, as
        // asserted below.
        s.run("create android_easy 0 0\nset android_easy.hp 1000000\nstep 16\n");
        Json d = s.dump();
        const Json& a = *Scenario::firstOf(d, "android_easy");
        double ax = a["x"].get<double>(), ay = a["y"].get<double>();
        ASSERT_NEAR(ax, 0, 1e-6);
        std::string at = std::to_string(ax) + " " + std::to_string(ay + 96);
        // Both kinds get the same range, just enough to cover the 96 px gap.
        s.run(std::string("create ") + kind + " " + at + "\nset " + kind + ".range 100\nstep 1\n");
        d = s.dump();
        const char* shotKind = std::string(kind) == "teleporter" ? "teleport" : "piercing";
        const Json* shot = Scenario::firstOf(d, shotKind);
        ASSERT_NE(shot, nullptr);
        // 96 / 24 gives 4, and 4 times the speed of 1.5 gives the 6 px of lead. The angle is then
        // about 86.4 degrees instead of 90, which is why the check below asks for a difference
        // above 3.
        double expected = tr::pointDirection(ax, ay + 96, ax + 6, ay);
        EXPECT_NEAR((*shot)["direction"].get<double>(), expected, 1e-6);
        EXPECT_GT(std::abs(expected - 90), 3) << "the lead is visible";
    }
}

TEST(Firing, AnAndroidKilledByShotsIsDroppedAndTheLastAngleKept) {
    Scenario s({.screen = "rm_easy2"});
    // The android walks onto the screen first, then stops with 1 hp left, so a single hit is
    // enough to kill it.
    s.run("create android_easy 0 0\nstep 40\nset android_easy.myspeed 0\nset android_easy.hp 1\n");
    Json d = s.dump();
    const Json& a = *Scenario::firstOf(d, "android_easy");
    // Read now because the android will be gone from the later dump. It no longer moves, so this
    // is also where it dies.
    double ax = a["x"].get<double>(), ay = a["y"].get<double>();
    s.run("create ultimatron 96 100\nstep 40\n");
    d = s.dump();
    EXPECT_TRUE(Scenario::entitiesOf(d, "android_easy").empty());
    EXPECT_EQ(field(d, "ultimatron", "target"), tr::kNoEntity);
    // The target has been cleared, yet the angle still points from the turret to the android's
    // last place.
    EXPECT_NEAR(Scenario::firstOf(d, "ultimatron")->operator[]("angle").get<double>(),
                tr::pointDirection(96, 100, ax, ay), 1e-9);
}

}  // namespace
