// A frame no one sees walks the drawers kept in layer order between frames; a seen frame sorts
// every entity into layers afresh. Two worlds living through the same random births, deaths
// and hidings, one seeing every frame and one none, must run the same draw handlers in the
// same order and end with the same drawing state.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/support/test_world.h"

namespace {

// What the world being stepped logs and rolls: set before each of its frames.
std::vector<tr::EntityId>* g_drawn = nullptr;
std::mt19937* g_rng = nullptr;

int roll(int n) {
    return static_cast<int>((*g_rng)() % static_cast<unsigned>(n));
}

const char* const kKinds[] = {"top", "bottom", "middle", "plain"};

struct Drawer : tr::Entity {
    void onDraw(tr::Draw& d) override {
        g_drawn->push_back(id());
        d.setAlpha(static_cast<double>(id()));
        // Now and then a handler makes or ends another entity in the middle of the drawing.
        const int r = roll(40);
        if (r == 0) world().create(kKinds[roll(4)], 10, 10);
        if (r == 1) {
            const std::vector<tr::Entity*> all = world().liveEntities();
            if (!all.empty())
                world().destroy(*all[static_cast<size_t>(roll(static_cast<int>(all.size())))]);
        }
    }
};

struct Plain : tr::Entity {};

class KeptDrawOrder : public ::testing::Test {
  protected:
    static void setUp(tr::World& w) {
        w.defineKind<Drawer>("top", {.sprite = testing_support::kTestSprite, .layer = 5});
        w.defineKind<Drawer>("bottom", {.sprite = testing_support::kTestSprite, .layer = -3});
        w.defineKind<Drawer>("middle", {.sprite = testing_support::kTestSprite, .layer = 1});
        w.defineKind<Plain>("plain", {.sprite = testing_support::kTestSprite, .layer = 1});
        testing_support::startOn(w, {"field", {}});
    }
};

// Between frames: a few births, deaths and hidings, decided by the world's own dice.
void meddle(tr::World& w) {
    for (int i = roll(4); i > 0; --i) w.create(kKinds[roll(4)], 10, 10);
    const std::vector<tr::Entity*> all = w.liveEntities();
    for (int i = roll(3); i > 0 && !all.empty(); --i)
        w.destroy(*all[static_cast<size_t>(roll(static_cast<int>(all.size())))]);
    if (!all.empty() && roll(3) == 0) {
        tr::Entity& e = *all[static_cast<size_t>(roll(static_cast<int>(all.size())))];
        e.visible = !e.visible;
    }
}

TEST_F(KeptDrawOrder, AnUnseenFrameDrawsInTheOrderOfASeenOne) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        testing_support::TestWorld seen, unseen;
        setUp(seen.world());
        setUp(unseen.world());
        unseen.world().setRecordDraws(false);
        std::mt19937 seenRng(seed), unseenRng(seed);
        for (int frame = 0; frame < 300; ++frame) {
            std::vector<tr::EntityId> seenDrawn, unseenDrawn;
            g_drawn = &seenDrawn;
            g_rng = &seenRng;
            meddle(seen.world());
            seen.step();
            g_drawn = &unseenDrawn;
            g_rng = &unseenRng;
            meddle(unseen.world());
            unseen.step();
            ASSERT_EQ(seenDrawn, unseenDrawn) << "seed " << seed << " frame " << frame;
            ASSERT_EQ(seen.world().drawState().alpha, unseen.world().drawState().alpha);
        }
        EXPECT_TRUE(unseen.world().lastDraws().empty());
    }
}

}  // namespace
