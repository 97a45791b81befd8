// The short-lived effects as the player sees them: how they move, fade and end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

using testing_support::Json;
using testing_support::Scenario;

namespace {

// The cast to int lets the result be compared with plain int literals without a signed and
// unsigned mismatch.
int countOf(const Json& dump, const std::string& kind) {
    return static_cast<int>(Scenario::entitiesOf(dump, kind).size());
}

// One row of the table: the effect must still exist after lastFrameAlive steps and be gone after
// one more, give or take a frame when it fades.
struct LifetimeCase {
    const char* kind;
    int lastFrameAlive;  // frames run after creation while it is still there
    bool fades;          // ends when alpha falls below 0, so a frame either side is rounding
};

// Fading kinds end once their alpha falls below 0; the others when their animation ends.
TEST(EffectLifetimes, EachKindEndsOnItsOwn) {
    // A fading effect survives while its alpha is at least 0. For slowed, 1 - 66 * 0.015 = 0.01 is
    // still alive and frame 67 gives -0.005, so the last frame is 66. An animated one lasts frames
    // divided by rate: 4 / 0.25 = 16 for stuned, so it is alive after 15 steps and gone after 16.
    const LifetimeCase cases[] = {
        {"number", 100, true},                                  // alpha 1, -0.01 a frame
        {"number_posion", 100, true}, {"slowed", 66, true},     // -0.015 a frame
        {"snowflake", 66, true},      {"mark_big", 399, true},  // -0.0025 a frame
        {"piercing_e", 5, false},                               // 6 frames at rate 1
        {"freezing_e", 5, false},     {"stun_e", 5, false},      {"posion_e", 5, false},
        {"teleport_e", 5, false},     {"ultimate_e", 7, false},  // 8 frames at rate 1
        {"stuned", 15, false},                                   // 4 frames at rate 0.25
        {"explosion", 15, false},                                // 8 frames at rate 0.5
        {"explosion2", 15, false},    {"explosion3", 15, false},
    };
    for (const LifetimeCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Scenario s({.screen = "rm_easy2"});
        s.run(std::string("create ") + c.kind + " 400 240");
        // With slack the checks move one frame outwards on either side. A number is looked for
        // after 99 steps and must be gone after 99 + 3 = 102; piercing_e, without slack, is
        // checked after exactly 5 and 6. The margin is needed because repeated subtraction of 0.01
        // may end just above or just below 0.
        int slack = c.fades ? 1 : 0;
        s.run("step " + std::to_string(c.lastFrameAlive - slack));
        EXPECT_EQ(countOf(s.dump(), c.kind), 1);
        s.run("step " + std::to_string(1 + 2 * slack));
        EXPECT_EQ(countOf(s.dump(), c.kind), 0);
    }
}

TEST(DamageNumber, RisesAPixelAFrameAndFadesInRed) {
    Scenario s({.screen = "rm_easy2"});
    // After 50 frames the number has risen from 200 to 150 and its alpha has dropped from 1 to 1 -
    // 50 * 0.01 = 0.5. Half way through its life it is still there to be examined.
    s.run("create number 100 200\nset number.damage 14\nstep 50");
    Json d = s.dump();
    const Json* n = Scenario::firstOf(d, "number");
    ASSERT_NE(n, nullptr);
    EXPECT_DOUBLE_EQ((*n)["y"].get<double>(), 150);
    EXPECT_NEAR((*n)["alpha"].get<double>(), 0.5, 1e-9);
    // The HUD and others write texts in the same frame, so the damage is found by its content. The
    // flag makes the test fail if no "14" was drawn, in which case the checks inside the loop
    // would never have run.
    bool drawn = false;
    for (const Json& t : Scenario::drawsOf(d, "text")) {
        if (t["text"].get<std::string>() != "14") continue;
        drawn = true;
        EXPECT_EQ(t["font"].get<std::string>(), "fnt_hit");
        EXPECT_EQ(t["color"].get<std::string>(), "#ff0000");
        EXPECT_EQ(t["halign"].get<std::string>(), "left");
        // The entity's values were checked above; these confirm that the text is drawn with the
        // same fade and at the same place, without an offset.
        EXPECT_NEAR(t["alpha"].get<double>(), 0.5, 1e-9);
        EXPECT_DOUBLE_EQ(t["x"].get<double>(), 100);
        EXPECT_DOUBLE_EQ(t["y"].get<double>(), 150);
    }
    EXPECT_TRUE(drawn);
}

TEST(DamageNumber, ABigHitShowsInABigFontButPoisonAlwaysSmallAndGreen) {
    Scenario s({.screen = "rm_easy2"});
    // Both numbers get the same damage of 700, so any difference in font or colour comes from the
    // kind and not from the amount.
    s.run(
        "create number 100 200\nset number.damage 700\n"
        "create number_posion 300 200\nset number_posion.damage 700\nstep 1");
    int seen = 0;
    for (const Json& t : Scenario::drawsOf(s.dump(), "text")) {
        if (t["text"].get<std::string>() != "700") continue;
        ++seen;
        // The texts are identical, so the x position at which each was created is what tells them
        // apart; a number rises straight up and keeps its x.
        bool poison = t["x"].get<double>() == 300;
        EXPECT_EQ(t["font"].get<std::string>(), poison ? "fnt_hit" : "fnt_hit10");
        EXPECT_EQ(t["color"].get<std::string>(), poison ? "#008000" : "#ff0000");
    }
    // Exactly two: neither kind may be left out or drawn twice.
    EXPECT_EQ(seen, 2);
}

TEST(Explosions, EachHasItsOwnEvenSizeAndLeavesAScorchMark) {
    Scenario s({.screen = "rm_easy2"});
    s.dump();  // drop the events of the start-up
    // Two explosions at the same spot, so that nothing but their own random size can differ
    // between them.
    s.run("create explosion 300 300\ncreate explosion 300 300\nstep 1");
    Json d = s.dump();
    auto booms = Scenario::entitiesOf(d, "explosion");
    ASSERT_EQ(booms.size(), 2u);
    for (const Json& b : booms) {
        // Even means the same scale both ways, so the picture is not stretched. The size is at
        // least 1 and stays below 1.5.
        EXPECT_DOUBLE_EQ(b["xscale"].get<double>(), b["yscale"].get<double>());
        EXPECT_GE(b["xscale"].get<double>(), 1);
        EXPECT_LT(b["xscale"].get<double>(), 1.5);
    }
    // The range checks alone would accept a fixed size of 1; this one requires that each explosion
    // draws its own.
    EXPECT_NE(booms[0]["xscale"].get<double>(), booms[1]["xscale"].get<double>());
    auto marks = Scenario::entitiesOf(d, "mark_big");
    ASSERT_EQ(marks.size(), 2u);
    for (const Json& m : marks) {
        EXPECT_DOUBLE_EQ(m["x"].get<double>(), 300);
        EXPECT_DOUBLE_EQ(m["xscale"].get<double>(), 1);  // whatever the size of its explosion
        // The mark is made together with its explosion and has already faded once in the single
        // step: 1 - 0.0025 = 0.9975.
        EXPECT_NEAR(m["alpha"].get<double>(), 1 - 0.0025, 1e-9);
    }
    // The plain explosion is silent; the scorch marks outlast the explosions.
    for (const Json& e : Scenario::eventsOf(d, "sound"))
        EXPECT_NE(e["op"].get<std::string>(), "play");
    // That makes 21 frames in all, past the 16 an explosion lasts and far short of the roughly 400
    // of a mark.
    s.run("step 20");
    Json later = s.dump();
    EXPECT_EQ(countOf(later, "explosion"), 0);
    EXPECT_EQ(countOf(later, "mark_big"), 2);
}

TEST(Explosions, TheBigOnePlaysItsSoundOnce) {
    Scenario s({.screen = "rm_easy2"});
    s.dump();  // drop the events of the start-up
    s.run("create explosion2 300 300\nstep 1");
    // All the sounds played are gathered and compared as a whole list, so silence, a second play
    // of the same sound and any additional sound all fail.
    std::vector<std::string> played;
    for (const Json& e : Scenario::eventsOf(s.dump(), "sound"))
        if (e["op"].get<std::string>() == "play") played.push_back(e["sound"].get<std::string>());
    EXPECT_EQ(played, std::vector<std::string>{"sndExplosion2"});
}

TEST(Markers, SlowMarkerRisesTwoPixelsAFrame) {
    Scenario s({.screen = "rm_easy2"});
    // Ten frames at 2 pixels take it from 200 to 180, and the alpha falls to 1 - 10 * 0.015 =
    // 0.85.
    s.run("create slowed 200 200\nstep 10");
    Json d = s.dump();
    const Json* m = Scenario::firstOf(d, "slowed");
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ((*m)["y"].get<double>(), 180);
    EXPECT_NEAR((*m)["alpha"].get<double>(), 1 - 10 * 0.015, 1e-9);
}

TEST(Markers, FrostFlakesLieStillWithARandomShapeAndTurn) {
    Scenario s({.screen = "rm_easy2"});
    // A dozen flakes, so that it is practically impossible for random angles to agree in all of
    // them. The 20 steps stay well within a flake's life of about 66 frames.
    for (int i = 0; i < 12; ++i) s.run("create snowflake 200 200");
    s.run("step 20");
    auto flakes = Scenario::entitiesOf(s.dump(), "snowflake");
    ASSERT_EQ(flakes.size(), 12u);
    bool differ = false;
    for (const Json& f : flakes) {
        double frame = f["frame"].get<double>();
        // A whole frame number after 20 steps shows that the shape is a fixed choice of 0, 1 or 2
        // and not an animation caught between two pictures.
        EXPECT_EQ(frame, std::floor(frame));
        EXPECT_GE(frame, 0);
        EXPECT_LT(frame, 3);
        EXPECT_GE(f["angle"].get<double>(), 0);
        EXPECT_LT(f["angle"].get<double>(), 360);
        EXPECT_DOUBLE_EQ(f["x"].get<double>(), 200);
        EXPECT_DOUBLE_EQ(f["y"].get<double>(), 200);
        // One flake turned differently from the first is enough; some of them may share an angle
        // by chance.
        differ = differ || f["angle"].get<double>() != flakes[0]["angle"].get<double>();
    }
    EXPECT_TRUE(differ);
}

TEST(Scenery, RocksKeepTheirShapeAndMistDriftsOffForever) {
    Scenario s({.screen = "rm_extreme3"});
    // The state at the start is kept as the reference, and the later lists are matched to it by
    // index, which relies on the dump keeping its order. The sizes are therefore asserted equal
    // before any index is used.
    Json start = s.dump();
    auto rocks = Scenario::entitiesOf(start, "rock");
    auto mists = Scenario::entitiesOf(start, "mist");
    ASSERT_FALSE(rocks.empty());
    ASSERT_FALSE(mists.empty());
    s.run("step 2000");
    Json later = s.dump();
    auto rocksLater = Scenario::entitiesOf(later, "rock");
    ASSERT_EQ(rocksLater.size(), rocks.size());
    for (size_t i = 0; i < rocks.size(); ++i) {
        // The rock's picture is one of three and must be the same one after 2000 frames, so it
        // does not animate.
        EXPECT_LT(rocks[i]["frame"].get<double>(), 3);
        EXPECT_EQ(rocksLater[i]["frame"].get<double>(), rocks[i]["frame"].get<double>());
    }
    // 2000 frames at half a pixel a frame is 1000 pixels: every mist is off the screen by now.
    auto mistsLater = Scenario::entitiesOf(later, "mist");
    // An equal count means that no mist was removed or added on leaving the screen.
    ASSERT_EQ(mistsLater.size(), mists.size());
    for (size_t i = 0; i < mists.size(); ++i) {
        EXPECT_DOUBLE_EQ(mistsLater[i]["speed"].get<double>(), 0.5);
        // The straight-line distance is used because it holds for any heading. It would come out
        // shorter than 1000 if a mist had turned or been put back on the other side; the tolerance
        // covers the rounding of 2000 small additions.
        double moved = std::hypot(mistsLater[i]["x"].get<double>() - mists[i]["x"].get<double>(),
                                  mistsLater[i]["y"].get<double>() - mists[i]["y"].get<double>());
        EXPECT_NEAR(moved, 1000, 1e-6);
    }
}

TEST(Scenery, OnlyTheWinterFieldIsWashedWhite) {
    for (const char* screen : {"rm_easy2", "rm_medium2", "rm_hard3", "rm_extreme3"}) {
        SCOPED_TRACE(screen);
        Scenario s({.screen = screen});
        s.run("step 1");
        // The wash is recognised by all its traits together: a white rectangle over the full 800
        // by 480 screen at alpha 0.2. Other rectangles in the frame do not match, and the alpha is
        // compared with a small margin as it is a decimal fraction.
        bool wash = false;
        for (const Json& r : Scenario::drawsOf(s.dump(), "rect"))
            wash = wash || (r["x1"].get<double>() == 0 && r["y1"].get<double>() == 0 &&
                            r["x2"].get<double>() == 800 && r["y2"].get<double>() == 480 &&
                            r["color"].get<std::string>() == "#ffffff" &&
                            std::abs(r["alpha"].get<double>() - 0.2) < 1e-9);
        // Checked in both directions by one line: the wash must be there on rm_hard3 and must be
        // absent on the other three screens.
        EXPECT_EQ(wash, std::string(screen) == "rm_hard3");
    }
}

}  // namespace
