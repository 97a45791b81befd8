// What queries cost and what the grid keeps, counted in cells and entities read: a query costs
// what is near it, not how far it looks, and the grid's memory follows where entities are now.
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

struct Target : tr::Entity {};
// Looks for the nearest target where it is created, as wings look for their android.
struct Seeker : tr::Entity {
    static inline tr::QueryWork lastWork;
    tr::EntityId found = tr::kNoEntity;
    void onCreate() override {
        tr::QueryWork before = world().queryWork();
        tr::Entity* e = world().nearest(world().sel("targets"), x(), y());
        found = e ? e->id() : tr::kNoEntity;
        lastWork.cells = world().queryWork().cells - before.cells;
        lastWork.entities = world().queryWork().entities - before.entities;
    }
};

class GridCost : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& w = tw.world();
        w.defineKind<Target>("target",
                             {.families = {"targets"}, .sprite = testing_support::kTestSprite});
        w.defineKind<Seeker>("seeker", {.sprite = testing_support::kTestSprite});
        w.defineKind<Target>("crowd", {.sprite = testing_support::kTestSprite});
        testing_support::startOn(w, {"field", {}});
    }
    tr::World& w() { return tw.world(); }
    // The work one call of f does.
    template <class F>
    tr::QueryWork workOf(F&& f) {
        tr::QueryWork before = w().queryWork();
        f();
        return {w().queryWork().cells - before.cells, w().queryWork().entities - before.entities};
    }
    testing_support::TestWorld tw;
};

TEST_F(GridCost, NearestFromFarAwayCostsWhatTheCandidatesCost) {
    // Fifty targets over the screen; a turret-like search from 300,000 px away.
    for (int i = 0; i < 50; ++i) w().create("target", 16 + (i * 97) % 768, 16 + (i * 53) % 448);
    tr::Entity* nearestToFar = nullptr;
    double best = 1e18;
    w().forEach("targets", [&](tr::Entity& e) {
        double d = tr::pointDistance(300000, 200, e.x(), e.y());
        if (d < best) best = d, nearestToFar = &e;
    });
    tr::Entity* found = nullptr;
    tr::QueryWork far = workOf([&] { found = w().nearest(w().sel("targets"), 300000, 200); });
    EXPECT_EQ(found, nearestToFar);
    EXPECT_LT(far.cells, 200u);
    EXPECT_LT(far.entities, 200u);
    // Within a radius, only the cells in reach are read.
    tr::QueryWork near =
        workOf([&] { found = w().nearestWithin(w().sel("targets"), 400, 240, 100); });
    EXPECT_LE(near.cells, 25u);
}

TEST_F(GridCost, APileOnOneSpotIsAnsweredFromItsFront) {
    // Every seeker finds the first target of the pile, and the 20,000th search reads no more
    // than the 10th did.
    tr::QueryWork early{};
    tr::EntityId firstTarget = tr::kNoEntity;
    for (int i = 0; i < 20000; ++i) {
        tr::Entity* t = w().create("target", 300, 200);
        if (i == 0) firstTarget = t->id();
        auto* s = static_cast<Seeker*>(w().create("seeker", 300, 200));
        ASSERT_EQ(s->found, firstTarget);
        if (i == 10) early = Seeker::lastWork;
    }
    EXPECT_LE(Seeker::lastWork.cells, early.cells);
    EXPECT_LE(Seeker::lastWork.entities, early.entities + 2);
    // Walking off together and back keeps the answer and the cost.
    w().forEach("targets", [](tr::Entity& e) { e.setPosition(e.x() + 100, e.y()); });
    EXPECT_EQ(w().at(w().sel("targets"), 400, 200)->id(), firstTarget);
    w().forEach("targets", [](tr::Entity& e) { e.setPosition(e.x() - 100, e.y()); });
    auto* s = static_cast<Seeker*>(w().create("seeker", 300, 200));
    EXPECT_EQ(s->found, firstTarget);
    EXPECT_LE(Seeker::lastWork.entities, early.entities + 2);
}

TEST_F(GridCost, ASearchReadsOnlyTheCellsThatHoldWhatItLooksFor) {
    // A crowd of another kind over the whole screen, asked about once so the grid holds it, and
    // three targets: a search for targets reads the entities of their cells only.
    for (double y = 0; y < 480; y += 12)
        for (double x = 0; x < 800; x += 12) w().create("crowd", x, y);
    ASSERT_NE(w().at(w().sel("crowd"), 6, 6), nullptr);
    w().create("target", 100, 100);
    w().create("target", 700, 400);
    tr::Entity* near = w().create("target", 640, 240);
    tr::Entity* found = nullptr;
    tr::QueryWork work =
        workOf([&] { found = w().nearestWithin(w().sel("targets"), 400, 240, 300); });
    EXPECT_EQ(found, near);
    EXPECT_LT(work.entities, 100u);  // some 30 of the crowd stand in every cell
}

TEST_F(GridCost, KindsNoQueryAsksAboutTakeNoRoomUntilOneDoes) {
    std::vector<tr::Entity*> crowd;
    for (int i = 0; i < 1000; ++i) crowd.push_back(w().create("crowd", i * 7.0, i * 3.0));
    for (tr::Entity* e : crowd) e->setPosition(e->x() + 5, e->y() - 40);
    crowd[10]->destroy();
    EXPECT_EQ(w().gridSlotsInUse(), 0u);
    // The first question about them finds them where they are now.
    EXPECT_EQ(w().nearest(w().sel("crowd"), 75, 0), crowd[11]);
    // Where the removed one stands: two at equal distances, the earlier wins.
    EXPECT_EQ(w().nearest(w().sel("crowd"), 75, -10), crowd[9]);
    EXPECT_EQ(w().at(w().sel("crowd"), 85, -10), crowd[11]);
    EXPECT_GE(w().gridSlotsInUse(), 999u);
}

TEST_F(GridCost, TheGridsMemoryFollowsTheEntitiesNotTheirHistory) {
    // A drifter crosses 30,000 cells; a crowd spreads far and is removed.
    tr::Entity* drifter = w().create("target", 0, 200);
    drifter->setHspeed(100);
    for (int i = 0; i < 20000; ++i) {
        tw.step();
        if (i % 1000 == 0) w().at(w().sel("targets"), 0, 0);  // queries bring the grid up to date
    }
    w().at(w().sel("targets"), 0, 0);
    EXPECT_LE(w().gridCellsInUse(), 2u);
    std::vector<tr::Entity*> crowd;
    for (int i = 0; i < 5000; ++i) crowd.push_back(w().create("target", i * 1000.0, -i * 700.0));
    EXPECT_GE(w().gridCellsInUse(), 5000u);
    for (tr::Entity* e : crowd) e->destroy();
    EXPECT_LE(w().gridCellsInUse(), 2u);
    EXPECT_LE(w().gridSlotsInUse(), 2u);
}

TEST_F(GridCost, EntitiesLeavingAndComingBackToACellAreAllStillThere) {
    // A cell keeps removed entries until half of it is removed; one that comes back takes its
    // old entry again. However often one walks out and back, the others stay found.
    for (int crowd : {2, 3, 5}) {
        SCOPED_TRACE(crowd);
        w().gotoScreen("field");
        std::vector<tr::Entity*> stayers;
        for (int i = 0; i + 1 < crowd; ++i) stayers.push_back(w().create("target", 270 + i, 200));
        tr::Entity* walker = w().create("target", 300, 200);
        for (int round = 0; round < 4; ++round) {
            walker->setPosition(900, 200);
            EXPECT_EQ(w().at(w().sel("targets"), 900, 200), walker);
            walker->setPosition(300, 200);
            EXPECT_EQ(w().at(w().sel("targets"), 306, 200), walker);
            EXPECT_EQ(w().at(w().sel("targets"), 271, 200), stayers[0]) << round;
        }
    }
}

}  // namespace
