// The target choice of a selected turret, on a crowd whose first, last and strongest are known.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>

#include "runtime/space/geometry.h"
#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

// Three androids along the easy road, the first created furthest along: hit points 500, 2000
// and 900 (from the hit-point base at their creation). A turret sees them all and deals no
// damage, so the crowd stays as it is.
struct Crowd {
    Scenario s{{.screen = "rm_easy2"}};
    // Entity ids, kept as double because that is how the tests read them and the target field from
    // the dump, so they compare directly.
    double first = 0, strongest = 0, last = 0;

    Crowd() {
        // The range of 2000 covers the whole field from (300, 200). The click selects the turret,
        // which the key and control tests depend on, and the pointer then moves off it so that it
        // hovers over open ground.
        s.run(
            "create piercing_cannon 300 200\nset piercing_cannon.range 2000\n"
            "set piercing_cannon.mindamage 0\nset piercing_cannon.difference 0\n"
            "pointer 300 200\nclick\npointer 280 300\n");
        // The base is set before each create because an android takes its hit points when it is
        // made. The 40 steps after each one space them out: at the end they have walked for 120,
        // 80 and 40 frames.
        for (double hp : {500, 2000, 900}) {
            s.run("set controller.hax " + std::to_string(hp) +
                  "\ncreate android_easy 0 88\nstep 40\n");
        }
        // The dump lists the androids in the order of creation, so index 0 is furthest along and
        // index 2 the newest. The strongest is the middle one, which gives the three choices three
        // different answers; a mix-up between two of them cannot pass.
        auto androids = Scenario::entitiesOf(s.dump(), "android_easy");
        first = androids[0]["id"].get<double>();
        strongest = androids[1]["id"].get<double>();
        last = androids[2]["id"].get<double>();
    }
    // Takes a new dump at each call and returns a copy, because the pointer from firstOf leads
    // into a dump that is gone when the call ends. Call it again after a step to see new values.
    Json turret() { return *Scenario::firstOf(s.dump(), "piercing_cannon"); }
};

// A number as the runner reads it back to the same double.
std::string exactly(double v) {
    // to_chars writes the shortest digits that read back as the same double, at most 24
    // characters, so 32 are enough. It adds no terminating zero, hence the string is built from
    // both ends. std::to_string would stop at six decimals, turning 1/3 into 0.333333.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

TEST(Targeting, EachChoiceAimsAtItsEnemyOfTheCrowd) {
    struct Case {
        const char* choice;
        // A pointer to member, because the ids are not known when the table is built: each case
        // makes its own Crowd, and crowd.*c.expected reads the id from that one.
        double Crowd::*expected;
        // Where the turret stands when its range is cut to exactly its enemy's distance, with
        // another of the crowd nearer; none: it sees the whole crowd from (300, 200).
        std::optional<std::pair<double, double>> atRangeFrom;
    } cases[] = {
        {"first", &Crowd::first, std::nullopt},
        {"strongest", &Crowd::strongest, std::nullopt},
        {"last", &Crowd::last, std::nullopt},
        {"first", &Crowd::first, std::pair{0.0, 200.0}},
        {"strongest", &Crowd::strongest, std::pair{300.0, 200.0}},
        {"last", &Crowd::last, std::pair{300.0, 200.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + (c.atRangeFrom ? " at exactly range" : ""));
        Crowd crowd;
        if (c.atRangeFrom) {
            // The turret is moved before the distances are measured, as they have to be taken from
            // where it will stand when it chooses.
            const auto [x, y] = *c.atRangeFrom;
            crowd.s.run("set piercing_cannon.x " + exactly(x) + "\nset piercing_cannon.y " +
                        exactly(y) + "\n");
            std::map<double, double> distanceOf;  // by id
            for (const Json& a : Scenario::entitiesOf(crowd.s.dump(), "android_easy"))
                distanceOf[a["id"].get<double>()] =
                    tr::pointDistance(x, y, a["x"].get<double>(), a["y"].get<double>());
            // The range becomes the expected android's distance to the last bit. Printed with
            // fewer digits it could come out slightly smaller, and the android would then be out
            // of range for a reason that has nothing to do with the choice.
            const double range = distanceOf.at(crowd.*c.expected);
            // The comparison is strict, so the expected android, whose distance equals the range,
            // cannot itself count as the nearer one. This is also why "first" has its own standing
            // place at (0, 200): the leader must not be the closest there.
            ASSERT_TRUE(std::any_of(distanceOf.begin(), distanceOf.end(), [&](const auto& other) {
                return other.second < range;
            })) << "another is nearer: only the choice keeps the one at range";
            crowd.s.run("set piercing_cannon.range " + exactly(range) + "\n");
        }
        // The choice is set after the range, and a single step follows in which the turret picks
        // its target anew under both.
        crowd.s.run(std::string("set piercing_cannon.targeting ") + c.choice + "\nstep 1\n");
        Json t = crowd.turret();
        EXPECT_EQ(t["fields"]["target"].get<double>(), crowd.*c.expected);
        EXPECT_EQ(t["fields"]["targeting"].get<std::string>(), c.choice);
    }
}

TEST(Targeting, NearestKeepsItsTargetAsTheTurretsAlwaysHave) {
    Crowd crowd;
    // The target was already taken while the crowd was being built, with no choice ever set, so
    // this also pins "nearest" as the default. In the 60 further frames the androids walk on and
    // their distances change, but the target must remain the same one.
    const double kept = crowd.turret()["fields"]["target"].get<double>();
    EXPECT_EQ(crowd.turret()["fields"]["targeting"].get<std::string>(), "nearest");
    crowd.s.run("step 60\n");
    EXPECT_EQ(crowd.turret()["fields"]["target"].get<double>(), kept);
}

TEST(Targeting, TheKeyAndTheControlStepThroughTheChoices) {
    Crowd crowd;
    // The key acts on the selected turret, and the Crowd constructor has left it selected. One
    // press goes from nearest to first.
    crowd.s.run("key t\nstep 1\n");
    EXPECT_EQ(crowd.turret()["fields"]["targeting"].get<std::string>(), "first");
    EXPECT_EQ(crowd.turret()["fields"]["target"].get<double>(), crowd.first);
    // The control between the upgrade and sell buttons; its click keeps the selection.
    const Json shown = crowd.s.dump();
    // Both pointers lead into the dump named shown, which therefore has to stay alive until the
    // position has been worked out.
    const Json* up = Scenario::firstOf(shown, "upgrade");
    const Json* sell = Scenario::firstOf(shown, "sell");
    ASSERT_TRUE(up && sell);
    // The control has no entity to aim the pointer at by name here, so its place is taken as
    // halfway between the two buttons, at their height.
    const double x = ((*up)["x"].get<double>() + (*sell)["x"].get<double>()) / 2,
                 y = (*up)["y"].get<double>();
    crowd.s.run("pointer " + std::to_string(x) + " " + std::to_string(y) + "\nclick\n");
    Json d = crowd.s.dump();
    EXPECT_EQ(crowd.turret()["fields"]["targeting"].get<std::string>(), "strongest");
    EXPECT_NE(selection(d), tr::kNoEntity);
    // The pointer still rests on the control, so the click needs no new move. From strongest, the
    // click goes to last and the key from there back to nearest, which closes the cycle of four.
    crowd.s.run("click\nkey t\nstep 1\n");
    EXPECT_EQ(crowd.turret()["fields"]["targeting"].get<std::string>(), "nearest");
}

TEST(Targeting, AnAircraftCountsForFirstOnlyWhileNoAndroidIsInRange) {
    Scenario s({.screen = "rm_easy2"});
    // The aircraft is 50 pixels above the turret, well within the cannon's starting range of 130,
    // and with no damage dealt it stays alive for the second half.
    s.run(
        "create piercing_cannon 300 200\nset piercing_cannon.mindamage 0\n"
        "set piercing_cannon.difference 0\nset piercing_cannon.targeting first\n"
        "set controller.hax 1000\ncreate aircraft 300 150\nstep 1\n");
    Json d = s.dump();
    const double aircraft = Scenario::firstOf(d, "aircraft")->operator[]("id").get<double>();
    EXPECT_EQ(Scenario::firstOf(d, "piercing_cannon")->operator[]("fields")["target"].get<double>(),
              aircraft);
    // An android walks into range: the road's first takes over.
    s.run("set piercing_cannon.range 2000\ncreate android_easy 0 88\nstep 1\n");
    d = s.dump();
    // The range had to grow for this half: the android enters at (0, 88), about 320 pixels from
    // the turret at (300, 200), and would be out of reach at 130.
    const double android = Scenario::firstOf(d, "android_easy")->operator[]("id").get<double>();
    EXPECT_EQ(Scenario::firstOf(d, "piercing_cannon")->operator[]("fields")["target"].get<double>(),
              android);
}

TEST(Targeting, TheChoiceIsSavedAndLoadedWithTheMatch) {
    Scenario s({.screen = "rm_easy2"});
    // The choice is changed to last between saving and loading. Without that the turret would
    // still read strongest even if loading did nothing to it.
    s.run(
        "create piercing_cannon 300 200\nset piercing_cannon.targeting strongest\n"
        "pointer @save\nstep 1\nclick\nset piercing_cannon.targeting last\n"
        "pointer @load\nstep 1\nclick\n");
    Json d = s.dump();
    // One snapshot event for the save and one for the load: both clicks reached their buttons, so
    // the value below really comes from a loaded match.
    ASSERT_EQ(Scenario::eventsOf(d, "snapshot").size(), 2u);
    EXPECT_EQ(Scenario::firstOf(d, "piercing_cannon")
                  ->
                  operator[]("fields")["targeting"]
                  .get<std::string>(),
              "strongest");
}

TEST(Targeting, TheControlShowsOnlyWithASelection) {
    Scenario s({.screen = "rm_easy2"});
    s.run("create piercing_cannon 300 200\nstep 1\n");
    EXPECT_FALSE(drew(s.dump(), "aim"));
    // The click selects the turret, and both the caption and the letter must then be drawn; the
    // letter is N while the choice is the default, nearest.
    s.run("pointer 300 200\nclick\n");
    EXPECT_TRUE(drew(s.dump(), "aim"));
    EXPECT_TRUE(drew(s.dump(), "N"));
}

}  // namespace
