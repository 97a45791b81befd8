// Which leading operations the renderer keeps drawn in a layer: the run two frames share, once
// it covers the screen, drawn again only when a held operation changes or a longer run lasts.
#include "runtime/sdl/layer_plan.h"

#include <gtest/gtest.h>

#include "runtime/draw/sprites.h"

namespace tr::sdl {
namespace {

SpriteId testSprite(const char* name, int frames, int width, int height) {
    SpriteId id = sprites().find(name);
    if (id == kNoSprite) id = sprites().add({name, frames, width, height, 0, 0, 0, 0, 1, 1, ""});
    return id;
}

DrawOp sprite(SpriteId id, double x = 0, double y = 0) {
    DrawOp op;
    op.sprite = id;
    op.x = x;
    op.y = y;
    return op;
}

class LayerPlanTest : public ::testing::Test {
  protected:
    // A ground the size of the screen, a tree on it and a walker of four frames.
    SpriteId ground_ = testSprite("test_layer_ground", 1, 800, 480);
    SpriteId tree_ = testSprite("test_layer_tree", 1, 40, 60);
    SpriteId walker_ = testSprite("test_layer_walker", 4, 20, 20);
    LayerPlan plan_;

    DrawList battlefield(double walkerX) {
        return {sprite(ground_), sprite(tree_, 100, 100), sprite(walker_, walkerX, 200)};
    }
    void expectUse(const DrawList& frame, size_t held, bool redraw) {
        const LayerPlan::Use use = plan_.next(frame);
        EXPECT_EQ(use.held, held);
        EXPECT_EQ(use.redraw, redraw);
    }
};

TEST_F(LayerPlanTest, TheSharedRunIsDrawnOnceAndThenOnlyCopied) {
    expectUse(battlefield(10), 0, false);  // nothing to compare with yet
    expectUse(battlefield(11), 2, true);   // the ground and the tree stayed
    for (int x = 12; x < 20; ++x) expectUse(battlefield(x), 2, false);
}

TEST_F(LayerPlanTest, AChangedHeldOperationDrawsTheLayerAgain) {
    plan_.next(battlefield(10));
    plan_.next(battlefield(11));
    auto felled = [&](double walkerX) {
        DrawList frame = battlefield(walkerX);
        frame[1].alpha = 0.5;
        return frame;
    };
    // The tree fades: only the ground is shared with the frame before.
    expectUse(felled(12), 1, true);
    expectUse(felled(13), 1, false);  // (a longer run is taken in only once it has lasted)
    plan_.forget();                   // the layer's pixels were lost
    expectUse(felled(14), 2, true);
}

TEST_F(LayerPlanTest, ARunSmallerThanTheScreenIsNotHeld) {
    const DrawList trees{sprite(tree_, 1, 1), sprite(tree_, 50, 1), sprite(walker_, 3, 3)};
    plan_.next(trees);
    expectUse(trees, 0, false);
    // A rectangle the size of the screen covers it (both corners are pixels of it).
    DrawOp sky;
    sky.type = DrawOp::Type::Rect;
    sky.x2 = 799;
    sky.y2 = 479;
    const DrawList covered{sky, sprite(tree_, 1, 1)};
    plan_.next(covered);
    expectUse(covered, 2, true);
}

TEST_F(LayerPlanTest, ALongerSharedRunIsTakenInOnlyOnceItHasLasted) {
    DrawList fading = battlefield(10);
    fading.insert(fading.begin() + 1, sprite(tree_, 300, 300));
    plan_.next(fading);
    fading[1].alpha = 0.9;
    expectUse(fading, 1, true);  // the fading mark keeps the run to the ground
    fading[1].alpha = 0.8;
    expectUse(fading, 1, false);
    fading[1].alpha = 0;  // faded out and left as it is from now on
    plan_.next(fading);
    for (int i = 1; i < LayerPlan::kGrowAfter; ++i) expectUse(fading, 1, false);
    expectUse(fading, 4, true);
    expectUse(fading, 4, false);
}

TEST_F(LayerPlanTest, ASpriteShowingTheSameCellDrawsTheSame) {
    struct Case {
        double a, b;
        bool same;
    };
    const Case cases[] = {
        {0.0, 0.9, true},   // an animation slower than the frame rate
        {0.9, 1.0, false},  // the next cell
        {1.0, 5.5, true},   // wrapped around the strip of four
        {-1.0, 3.0, true},  // negative frames wrap too
        {-0.5, 0.0, false},
    };
    for (const Case& c : cases) {
        DrawOp a = sprite(walker_), b = sprite(walker_);
        a.frame = c.a;
        b.frame = c.b;
        EXPECT_EQ(drawsTheSame(a, b), c.same) << c.a << " and " << c.b;
    }
    DrawOp a = sprite(walker_), b = sprite(walker_);
    b.color = colors::red;
    EXPECT_FALSE(drawsTheSame(a, b));
    b = a;
    b.text = "x";
    EXPECT_FALSE(drawsTheSame(a, b));
}

}  // namespace
}  // namespace tr::sdl
