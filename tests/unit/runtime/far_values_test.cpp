// Positions, speeds and scales that are not finite or far out of the world: the frame goes on,
// the grids stay small, and such entities meet nothing in contacts and queries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/bumpers.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using testing_support::ContactPairs;

class FarValues : public testing_support::BumperWorldTest {
  protected:
    tr::Selector targets() { return w().sel("targets"); }
};

TEST_F(FarValues, RunawayMotionLeavesTheWorldAndTheFrameGoesOn) {
    tr::EntityId bumper = w().create("bumper", 100, 100)->id();
    tr::EntityId near = w().create("target", 104, 100)->id();
    tr::Entity* runaway = w().create("target", 100, 104);
    runaway->setSpeed(1e308);  // past the largest double in two frames, then not a number
    runaway->setDirection(45);
    for (int frame = 0; frame < 5; ++frame) {
        pairs.clear();
        tw.step();
        // From the first frame on it is far out; the pair that stayed still meets as ever.
        EXPECT_EQ(pairs, (ContactPairs{{bumper, near}}));
    }
    EXPECT_FALSE(std::isfinite(runaway->x()));
    EXPECT_EQ(w().nearest(targets(), 1e307, -1e307)->id(), near);
    EXPECT_LT(w().gridSlotsInUse(), 10u);
}

TEST_F(FarValues, OutOfTheWorldEntitiesMeetNoContactAndNoQuery) {
    struct Case {
        const char* what;
        double x, y, xscale, yscale;
    } cases[] = {
        {"x not a number", kNaN, 100, 1, 1},
        {"y infinite", 100, -kInf, 1, 1},
        {"x far out", 1e300, 100, 1, 1},
        {"just past the world's edge", tr::kWorldLimit + 1, 100, 1, 1},
        {"scale not a number", 100, 100, kNaN, 1},
        {"scale too large for the world", 100, 100, 1, 9.3e18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pairs.clear();
        w().gotoScreen("field");  // a fresh screen for each case
        tw.step();
        tr::EntityId bumper = w().create("bumper", 100, 100)->id();
        tr::Entity* odd = w().create("target", 100, 100);
        odd->setPosition(c.x, c.y);
        odd->setScale(c.xscale, c.yscale);
        tw.step();
        EXPECT_TRUE(pairs.empty());
        EXPECT_EQ(w().nearest(targets(), 100, 100), nullptr);
        EXPECT_EQ(w().at(targets(), 100, 100), nullptr);
        EXPECT_FALSE(w().overlaps(targets(), tr::Box{-1e9, -1e9, 1e9, 1e9}));
        // Back in the world, it is found again.
        odd->setPosition(100, 100);
        odd->setScale(1, 1);
        EXPECT_EQ(w().at(targets(), 100, 100), odd);
        tw.step();
        EXPECT_EQ(pairs, (ContactPairs{{bumper, odd->id()}}));
        EXPECT_LT(w().gridSlotsInUse(), 10u);
    }
}

TEST_F(FarValues, AHugeButFiniteBoxIsFoundWithoutFillingTheGrid) {
    tr::Entity* wide = w().create("target", 100, 100);
    wide->setScale(1e5, 1);  // 1.6 million pixels wide: a hundred thousand cells
    EXPECT_EQ(w().at(targets(), 700000, 100), wide);
    EXPECT_TRUE(w().overlaps(targets(), tr::pixelBox(-700000, 95, -699990, 99)));
    EXPECT_FALSE(w().overlaps(targets(), tr::pixelBox(-700000, 120, -699990, 130)));
    EXPECT_EQ(w().nearest(targets(), 5000, 5000), wide);
    EXPECT_LT(w().gridSlotsInUse(), 10u);
}

TEST_F(FarValues, QueriesAtOddPointsAnswerAndStayCheap) {
    tr::Entity* t = w().create("target", 100, 100);
    const tr::QueryWork before = w().queryWork();
    EXPECT_EQ(w().nearest(targets(), kNaN, 100), nullptr);
    EXPECT_EQ(w().at(targets(), kInf, kInf), nullptr);
    EXPECT_FALSE(w().overlaps(targets(), tr::Box{kNaN, kNaN, kNaN, kNaN}));
    EXPECT_FALSE(w().overlaps(targets(), tr::Box{1e300, 1e300, 2e300, 2e300}));
    // A box over the whole world is answered by asking the one target, not every cell.
    EXPECT_TRUE(w().overlaps(targets(), tr::Box{-1e300, -1e300, 1e300, 1e300}));
    EXPECT_EQ(w().nearestWithin(targets(), 100, 100, -1), nullptr);
    EXPECT_EQ(w().nearestWithin(targets(), 100, 130, kNaN), nullptr);
    EXPECT_EQ(w().nearestWithin(targets(), 100, 130, 30), t);
    EXPECT_EQ(w().nearestWithin(targets(), 100, 130, 29.9), nullptr);
    const tr::QueryWork after = w().queryWork();
    EXPECT_LT(after.cells - before.cells, 200u);
    EXPECT_LT(after.entities - before.entities, 50u);
}

}  // namespace
