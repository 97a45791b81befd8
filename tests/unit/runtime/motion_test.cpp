// Motion: speed and direction coupled with their components, friction, roads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "runtime/world/road.h"
#include "tests/support/test_world.h"

namespace {

struct Walker : tr::Entity {
    int ends = 0;
    // Set in motion when this walker's road ends, during the motion phase.
    std::vector<tr::Entity*> startOnEnd;
    void onEndOfPath() override {
        ++ends;
        for (tr::Entity* e : startOnEnd) e->setMotion(0, 1);
        if (!startOnEnd.empty()) world().create("walker", 0, 0)->setMotion(0, 1);
    }
};

class Motion : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& w = tw.world();
        w.defineKind<Walker>("walker", {.sprite = testing_support::kTestSprite});
        // An L: 100 px right, then 50 px down.
        w.roads().add("ell", {{0, 88}, {100, 88}, {100, 138}});
        testing_support::startOn(w, {"field", {}});
    }
    testing_support::TestWorld tw;
};

TEST_F(Motion, SpeedAndDirectionAreCoupledWithTheComponents) {
    tr::Entity* e = tw.world().create("walker", 0, 0);
    e->setMotion(90, 2);  // up: y grows downward
    EXPECT_NEAR(e->hspeed(), 0, 1e-12);
    EXPECT_NEAR(e->vspeed(), -2, 1e-12);
    e->setHspeed(-3);
    e->setVspeed(0);
    EXPECT_NEAR(e->speed(), 3, 1e-12);
    EXPECT_NEAR(e->direction(), 180, 1e-9);
}

// Only the entities that may move are visited, in creation order; one set moving during the
// phase moves in it if its turn is still to come, and waits for the next frame if it is past,
// as does one made then. One that came to rest and moves again is visited again.
TEST_F(Motion, OneSetMovingDuringThePhaseMovesIfItsTurnIsToCome) {
    auto& w = tw.world();
    tr::Entity* before = w.create("walker", 0, 0);
    auto* ender = static_cast<Walker*>(w.create("walker", 0, 0));
    tr::Entity* after = w.create("walker", 0, 0);
    ender->setHspeed(5);  // moves on its own once off the road, from the next frame
    ender->startRoad(w.roads().find("ell"), 150);  // the whole road in one frame
    ender->startOnEnd = {before, after};
    tw.step();
    ASSERT_EQ(ender->ends, 1);
    EXPECT_EQ(ender->x(), 100);  // the road's end, once
    EXPECT_EQ(before->x(), 0);   // its turn was past
    EXPECT_EQ(after->x(), 1);    // its turn came after the walker's end
    tr::Entity* made = w.liveEntities().back();
    EXPECT_EQ(made->x(), 0);
    tw.step();
    EXPECT_EQ(before->x(), 1);
    EXPECT_EQ(after->x(), 2);
    EXPECT_EQ(made->x(), 1);
    // At rest for a few frames (and a compaction), then moving again.
    before->setSpeed(0);
    made->destroy();
    tw.steps(3);
    EXPECT_EQ(before->x(), 1);
    before->setHspeed(-2);
    tw.step();
    EXPECT_EQ(before->x(), -1);
}

TEST_F(Motion, FrictionSlowsToAStop) {
    tr::Entity* e = tw.world().create("walker", 0, 0);
    e->setMotion(0, 4);
    e->friction = 0.14;
    int frames = 0;
    while (e->speed() > 0 && frames < 100) {
        tw.step();
        ++frames;
    }
    EXPECT_EQ(frames, 29);
}

TEST_F(Motion, ARoadFollowerAdvancesByItsRoadSpeedAndEndsOnce) {
    auto& w = tw.world();
    auto* e = static_cast<Walker*>(w.create("walker", 0, 0));
    e->startRoad(w.roads().find("ell"), 1.5);
    EXPECT_EQ(e->x(), 0);
    EXPECT_EQ(e->y(), 88);
    tw.steps(10);
    EXPECT_NEAR(e->x(), 15, 1e-9);
    EXPECT_NEAR(e->y(), 88, 1e-9);
    EXPECT_NEAR(e->direction(), 0, 1e-9);
    tw.steps(60);  // 105 px: past the corner, heading down
    EXPECT_NEAR(e->x(), 100, 1e-9);
    EXPECT_NEAR(e->y(), 93, 1e-9);
    EXPECT_NEAR(e->direction(), 270, 1e-9);
    EXPECT_NEAR(e->roadPosition(), 105.0 / 150.0, 1e-12);
    tw.steps(40);
    EXPECT_EQ(e->ends, 1);
    EXPECT_EQ(e->road(), tr::kNoRoad);
    EXPECT_NEAR(e->y(), 138, 1e-9);
}

TEST_F(Motion, AnimationWrapsAndKeepsTheFraction) {
    tr::Entity* e = tw.world().create("walker", 0, 0);
    e->setSprite(tr::spriteId(testing_support::kTestAnimated));
    e->animationRate = 0.75;
    tw.steps(6);  // 4.5 -> wraps to 0.5
    EXPECT_NEAR(e->frame, 0.5, 1e-12);
}

// A walker keeps its segment between frames to find its place quickly; wherever it is asked
// next (on, forward, back, far, at the ends, not a number), the place is the one found afresh.
TEST(RoadPlace, AKeptSegmentFindsTheSamePlaceAsAFreshLook) {
    // Segments of no length at the start, the middle and the end, where ties between
    // segments are decided; 64 long, so that sixty-fourths land exactly on the corners.
    const tr::Road road("ties",
                        {{0, 0}, {0, 0}, {16, 0}, {16, 0}, {16, 0}, {16, 32}, {32, 32}, {32, 32}});
    ASSERT_EQ(road.length(), 64);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> anywhere(-0.2, 1.2), step(-0.05, 0.1);
    std::uniform_int_distribution<int> corner(-2, 66);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::uint32_t segment = 0;
    double p = 0;
    for (int i = 0; i < 20000; ++i) {
        switch (i % 40) {
            case 0:
                p = anywhere(rng);
                break;
            case 1:
                p = nan;
                break;
            case 2:
                p = 1;
                break;
            default:
                // Walking, now and then onto a corner exactly.
                p = i % 3 ? p + step(rng) : corner(rng) / 64.0;
        }
        const tr::Road::Place fresh = road.placeAt(p);
        const tr::Road::Place kept = road.placeAt(p, segment);
        auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        ASSERT_TRUE(same(kept.point.x, fresh.point.x) && same(kept.point.y, fresh.point.y) &&
                    same(kept.direction, fresh.direction))
            << "at " << p;
    }
}

}  // namespace
