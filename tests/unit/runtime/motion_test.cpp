// Motion: speed and direction coupled with their components, friction, roads.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/test_world.h"

namespace {

struct Walker : tr::Entity {
    int ends = 0;
    void onEndOfPath() override { ++ends; }
};

class Motion : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& w = tw.world();
        w.defineKind<Walker>("walker", {.sprite = testing_support::kTestSprite});
        // An L: 100 px right, then 50 px down.
        w.roads().add("ell", {{0, 88}, {100, 88}, {100, 138}});
        w.screens().add({"field", {}});
        w.setFirstScreen("field");
        w.start();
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

}  // namespace
