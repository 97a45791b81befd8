// What a shot does when it lands, flies past or leaves the screen.
#include <gtest/gtest.h>

#include <map>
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

// One row per shot kind, shared by the hit, two-enemy and off-screen tests. The rows are filled by
// position, so a new or moved member shifts the values in the table below. The status numbers hold
// for a shot whose record was written by fullRecord.
struct HitCase {
    const char* kind;
    std::vector<const char*> firingSounds;
    std::vector<const char*> effects;  // created by a hit, in order
    bool gated;                        // effects only while graphics = 1
    const char* hitSound;              // nullptr: none
    double frozen, stuned, overtime;   // the android's status after the hit
    double timer0;                     // 0: not set
};

// The table is built on the first call and returned by reference, so the tests walk the same rows.
const std::vector<HitCase>& hitCases() {
    static const std::vector<HitCase> cases = {
        {"piercing", {"explosion_shotgun"}, {"piercing_e", "number"}, true, nullptr, 0, 0, 0, 0},
        {"freezing",
         {"icethrow"},
         {"slowed", "number", "freezing_e"},
         true,
         "needler_explosion",
         0.8,
         0,
         0,
         40},
        {"stun", {"plasma_rifle"}, {"stuned", "stun_e", "number"}, true, "spiker", 0, 1.5, 0, 30},
        {"posion", {"plasma"}, {"posion_e", "number"}, true, nullptr, 0, 0, 35, 0},
        {"teleport", {"plasma_rifle"}, {"teleport_e", "number"}, false, "spiker", 0, 0, 0, 0},
        {"ultimate",
         {"needler_explosion", "plasma_rifle", "spiker"},
         {"slowed", "ultimate_e", "number"},
         false,
         nullptr,
         0.8,
         0,
         0,
         40},
    };
    return cases;
}

// Holds the effect names used in the rows, so a test can also prove that the effects of other
// kinds are absent. An effect added to a row has to be added here too, or its count goes
// unchecked.
const char* kAllEffects[] = {"number",     "piercing_e", "freezing_e", "stun_e", "posion_e",
                             "teleport_e", "ultimate_e", "slowed",     "stuned"};

// Keeps the order of the events and any repeats, which matters for ultimate, whose three firing
// sounds are compared as a sequence.
std::vector<std::string> soundsPlayed(const Json& dump) {
    std::vector<std::string> out;
    for (const Json& e : Scenario::eventsOf(dump, "sound"))
        if (e["op"].get<std::string>() == "play") out.push_back(e["sound"].get<std::string>());
    return out;
}

// The record every turret hands over, whether the kind uses it or not.
std::string fullRecord(const std::string& kind) {
    // The numbers come back in the table: freeze 0.8 as frozen, freezefor 40 and stunfor 30 as
    // timer 0, overtime 35 as overtime. The text ends in a newline so that a step command can
    // follow directly.
    return "set " + kind + ".freeze 0.8\nset " + kind + ".freezefor 40\nset " + kind +
           ".stunfor 30\nset " + kind + ".overtime 35\n";
}

TEST(ShotHit, EachKindDamagesMarksAndShowsItsHit) {
    // Both settings run the same rows: damage and status must match in both, and just the effects
    // of gated kinds may differ.
    for (int graphics : {1, 0}) {
        for (const HitCase& c : hitCases()) {
            SCOPED_TRACE(std::string(c.kind) + " graphics " + std::to_string(graphics));
            Scenario s({.screen = "rm_easy2"});
            s.run("set graphics " + std::to_string(graphics) + "\n" + androidAt(kSpot));
            s.dump();  // only the shot's own sounds from here on
            s.run(shotAt(c.kind, kSpotX, kSpotY, 5, 90));
            // Taken before any step, so it holds just the sounds made when the shot was created.
            Json fired = s.dump();
            EXPECT_EQ(soundsPlayed(fired),
                      std::vector<std::string>(c.firingSounds.begin(), c.firingSounds.end()));

            // The record has to be written while the shot exists and before the step in which it
            // lands, because the android's status is checked against these values.
            s.run(fullRecord(c.kind) + "step 1");
            Json d = s.dump();
            EXPECT_EQ(countOf(d, c.kind), 0) << "the shot is spent";
            const Json* a = Scenario::firstOf(d, "android_easy");
            ASSERT_NE(a, nullptr);
            const Json& f = (*a)["fields"];
            // The android starts with 7 hit points, so a shot of 5 leaves 2.
            EXPECT_DOUBLE_EQ(f["hp"].get<double>(), 7 - 5);
            // ringle holds the flight direction turned by 180 degrees: a shot flying at 90 leaves
            // 270.
            EXPECT_DOUBLE_EQ(f["ringle"].get<double>(), 90 + 180);
            EXPECT_DOUBLE_EQ(f["frozen"].get<double>(), c.frozen);
            EXPECT_DOUBLE_EQ(f["stuned"].get<double>(), c.stuned);
            EXPECT_DOUBLE_EQ(f["overtime"].get<double>(), c.overtime);
            // Kinds that neither slow nor stun must leave timer 0 out altogether, not present with
            // a zero.
            if (c.timer0 > 0)
                EXPECT_DOUBLE_EQ((*a)["timers"]["0"].get<double>(), c.timer0);
            else
                EXPECT_FALSE((*a)["timers"].contains("0"));

            // With graphics 0 a piercing hit shows nothing, while teleport, which is not gated,
            // shows its effects in both settings.
            bool shown = graphics == 1 || !c.gated;
            std::map<std::string, int> expected;
            if (shown)
                for (const char* e : c.effects) expected[e] += 1;
            // operator[] adds a zero for names the row lacks, so effects of other kinds must count
            // 0. It also makes those names keys of the map, so the order check below collects
            // entities of any effect kind.
            for (const char* e : kAllEffects) EXPECT_EQ(countOf(d, e), expected[e]) << e;
            if (shown) {
                // Created in the kind's order; the number sits 10 px above the shot.
                std::vector<std::string> order;
                for (const Json& e : d["entities"].get_ref<const Json::array_t&>())
                    if (expected.count(e["kind"].get<std::string>()))
                        order.push_back(e["kind"].get<std::string>());
                EXPECT_EQ(order, std::vector<std::string>(c.effects.begin(), c.effects.end()));
                const Json* n = Scenario::firstOf(d, "number");
                ASSERT_NE(n, nullptr);
                EXPECT_DOUBLE_EQ((*n)["fields"]["damage"].get<double>(), 5);
                EXPECT_DOUBLE_EQ((*n)["x"].get<double>(), kSpotX);
                EXPECT_DOUBLE_EQ((*n)["y"].get<double>(),
                                 kSpotY - 10);  // made after this frame's motion
            }
            // The dump taken after firing already holds the firing sounds, so this one lists what
            // the hit itself played.
            std::vector<std::string> hit = soundsPlayed(d);
            EXPECT_EQ(hit, c.hitSound ? std::vector<std::string>{c.hitSound}
                                      : std::vector<std::string>{});
        }
    }
}

// Two shots 6 px to either side of the android land in the same step. The offset tells apart what
// stands at the shot, the flash, from what stands at the enemy, the marker.
TEST(ShotHit, MarkersStandAtTheEnemyAndFlashesTurnWithTheShot) {
    Scenario s({.screen = "rm_easy2"});
    s.run(androidAt(kSpot) + shotAt("piercing", kSpotX + 6, kSpotY, 5, 180) +
          shotAt("stun", kSpotX - 6, kSpotY, 5) + "step 1");
    Json d = s.dump();
    const Json* a = Scenario::firstOf(d, "android_easy");
    const Json* flash = Scenario::firstOf(d, "piercing_e");
    const Json* marker = Scenario::firstOf(d, "stuned");
    ASSERT_TRUE(a && flash && marker);
    EXPECT_DOUBLE_EQ((*flash)["x"].get<double>(), kSpotX + 6);
    EXPECT_DOUBLE_EQ((*flash)["angle"].get<double>(), 180);  // the piercing shot faces its flight
    EXPECT_DOUBLE_EQ((*marker)["x"].get<double>(), (*a)["x"].get<double>());
    EXPECT_DOUBLE_EQ((*marker)["y"].get<double>(), (*a)["y"].get<double>());
    EXPECT_DOUBLE_EQ(Scenario::firstOf(d, "stun_e")->operator[]("angle").get<double>(), 0);
}

// Both androids are created on the same point, so the shot touches both. For each kind the first
// drops from 7 to 2 and the second keeps its 7.
TEST(ShotHit, AShotTouchingTwoEnemiesHitsOnlyTheFirst) {
    for (const HitCase& c : hitCases()) {
        SCOPED_TRACE(c.kind);
        Scenario s({.screen = "rm_easy2"});
        s.run(androidAt(kSpot) + androidAt(kSpot) + shotAt(c.kind, kSpotX, kSpotY, 5) + "step 1");
        auto androids = Scenario::entitiesOf(s.dump(), "android_easy");
        ASSERT_EQ(androids.size(), 2u);
        EXPECT_DOUBLE_EQ(androids[0]["fields"]["hp"].get<double>(), 2);
        EXPECT_DOUBLE_EQ(androids[1]["fields"]["hp"].get<double>(), 7);
    }
}

// Three shots of 5 land in one step: 7 - 15 = -8. The android is still there after it because its
// death is noticed in its own next update.
TEST(ShotHit, AnEnemyWithNoHitPointsLeftStillTakesShotsUntilItsNextUpdate) {
    Scenario s({.screen = "rm_easy2"});
    s.run(androidAt(kSpot) + shotAt("piercing", kSpotX, kSpotY, 5) +
          shotAt("teleport", kSpotX, kSpotY, 5) + shotAt("ultimate", kSpotX, kSpotY, 5) + "step 1");
    Json d = s.dump();
    EXPECT_EQ(countOf(d, "piercing") + countOf(d, "teleport") + countOf(d, "ultimate"), 0);
    // The third shot lands on an android already at -3 and still shows its damage number.
    EXPECT_EQ(countOf(d, "number"), 3);
    ASSERT_EQ(countOf(d, "android_easy"), 1);
    EXPECT_DOUBLE_EQ(Scenario::firstOf(d, "android_easy")->operator[]("fields")["hp"].get<double>(),
                     -8);
}

struct ExpiryCase {
    const char* kind;
    int flightFrames;  // ceil(frames / animation rate)
    const char* flash;
};

TEST(ShotMiss, AMissedShotBurstsWhereItsFlightEndsWhateverTheGraphics) {
    // On a miss teleport ends with the stun_e burst, although its hit shows teleport_e.
    const ExpiryCase cases[] = {
        {"piercing", 30, "piercing_e"}, {"freezing", 37, "freezing_e"},
        {"stun", 22, "stun_e"},         {"posion", 28, "posion_e"},
        {"teleport", 16, "stun_e"},     {"ultimate", 19, "ultimate_e"},
    };
    for (int graphics : {1, 0}) {
        for (const ExpiryCase& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + " graphics " + std::to_string(graphics));
            Scenario s({.screen = "rm_easy2"});
            // Up and to the right from the middle of the field, where nothing stands.
            s.run("set graphics " + std::to_string(graphics) + "\n" +
                  shotAt(c.kind, 400, 240, 5, 45, 1));
            // Stops one frame short of the flight's end: piercing is still there after 29 steps
            // and bursts in the 30th.
            s.run("step " + std::to_string(c.flightFrames - 1));
            Json before = s.dump();
            ASSERT_EQ(countOf(before, c.kind), 1);
            EXPECT_EQ(countOf(before, c.flash), 0);
            double x = Scenario::firstOf(before, c.kind)->operator[]("x").get<double>();
            double y = Scenario::firstOf(before, c.kind)->operator[]("y").get<double>();
            s.run("step 1");
            Json d = s.dump();
            EXPECT_EQ(countOf(d, c.kind), 0);
            const Json* flash = Scenario::firstOf(d, c.flash);
            ASSERT_NE(flash, nullptr);
            // The burst stands where the shot was after its last move.
            EXPECT_NEAR((*flash)["x"].get<double>(), x + 0.7071067811865476, 1e-9);
            // Direction 45 at speed 1 moves the shot cos 45 = 0.7071 px along each axis. The y
            // value falls because y grows downward on the screen.
            EXPECT_NEAR((*flash)["y"].get<double>(), y - 0.7071067811865476, 1e-9);
            EXPECT_DOUBLE_EQ((*flash)["angle"].get<double>(),
                             std::string(c.kind) == "piercing" ? 45 : 0);
            EXPECT_EQ(countOf(d, "number"), 0);
        }
    }
}

TEST(ShotMiss, AShotLeavingTheScreenVanishesWithoutABurst) {
    for (const HitCase& c : hitCases()) {
        SCOPED_TRACE(c.kind);
        Scenario s({.screen = "rm_easy2"});
        // At 15 px a frame the shot would reach 825 in three steps, past the right edge at 800.
        // Three frames are far below the shortest flight of 16, so a shot that is gone did not end
        // its flight by age.
        s.run(shotAt(c.kind, 780, 240, 0, 0, 15) + "step 3");
        Json d = s.dump();
        EXPECT_EQ(countOf(d, c.kind), 0);
        for (const char* e : kAllEffects) EXPECT_EQ(countOf(d, e), 0) << e;
    }
}

}  // namespace
