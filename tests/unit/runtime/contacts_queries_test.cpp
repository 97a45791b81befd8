// Contacts and the three queries, all answered through the spatial grid.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/support/bumpers.h"

namespace {

using testing_support::Bumper;
using testing_support::ContactPairs;
using testing_support::Target;

class Contacts : public testing_support::BumperWorldTest {};

TEST_F(Contacts, EveryOverlappingPairIsReportedOncePerFrame) {
    auto& w = tw.world();
    int b = w.create("bumper", 100, 100)->id();
    int t1 = w.create("target", 110, 100)->id();        // overlaps (boxes 16 wide)
    int t2 = w.create("other_target", 100, 112)->id();  // overlaps
    w.create("target", 117, 100);                       // touches edge only: no overlap
    w.create("target", 300, 300);                       // far away
    // A target straddling a grid cell boundary (cells are 64 px) is still found once.
    int t3 = w.create("target", 92, 92)->id();
    tw.step();
    ContactPairs want = {{b, t1}, {b, t2}, {b, t3}};
    EXPECT_EQ(pairs, want);
    pairs.clear();
    tw.step();
    EXPECT_EQ(pairs, want);
}

TEST_F(Contacts, AnEntityRemovedByItsContactGetsNoFurtherContacts) {
    auto& w = tw.world();
    auto* b = static_cast<Bumper*>(w.create("bumper", 100, 100));
    b->destroyOnContact = true;
    int first = w.create("target", 104, 100)->id();
    w.create("target", 96, 100);
    int bid = b->id();
    tw.step();
    ContactPairs want = {{bid, first}};
    EXPECT_EQ(pairs, want);
}

TEST_F(Contacts, APartnerRemovedByAnEarlierContactIsNotMetAgain) {
    auto& w = tw.world();
    auto* first = static_cast<Bumper*>(w.create("bumper", 100, 100));
    first->destroyOther = true;
    w.create("bumper", 102, 100);
    int target = w.create("target", 104, 100)->id();
    int alsoRemoved = w.create("target", 98, 100)->id();
    tw.step();
    // The first bumper meets both targets and removes them; the later one meets neither.
    ContactPairs want = {{first->id(), target}, {first->id(), alsoRemoved}};
    EXPECT_EQ(pairs, want);
    EXPECT_EQ(w.count("targets"), 0);
}

// A contact that moves the entity makes the names after it look again from where it is now,
// among the targets as they stood when the phase began.
struct Hopper : tr::Entity {
    static inline std::vector<int>* met = nullptr;
    void onContact(tr::Entity& other) override {
        met->push_back(other.id());
        if (other.kindName() == "pad") setPosition(300, 300);
    }
};

TEST(ContactsMoving, NamesAfterAMovingContactLookAgainFromTheNewPlace) {
    testing_support::TestWorld tw;
    std::vector<int> met;
    Hopper::met = &met;
    auto& w = tw.world();
    w.defineKind<Hopper>("hopper",
                         {.sprite = testing_support::kTestSprite, .contacts = {"pad", "goal"}});
    w.defineKind<Target>("pad", {.sprite = testing_support::kTestSprite});
    w.defineKind<Target>("goal", {.sprite = testing_support::kTestSprite});
    testing_support::startOn(w, {"field", {}});
    w.create("hopper", 100, 100);
    int pad = w.create("pad", 104, 100)->id();
    w.create("goal", 100, 104);                  // where it was: no longer met
    int far = w.create("goal", 304, 300)->id();  // where the pad sent it
    tw.step();
    EXPECT_EQ(met, (std::vector<int>{pad, far}));
}

TEST_F(Contacts, QueriesFindNearestCoveringAndOverlapping) {
    auto& w = tw.world();
    tr::Selector targets = w.sel("targets");
    tr::Entity* near = w.create("target", 200, 200);
    w.create("other_target", 260, 200);
    tr::Entity* far = w.create("target", 700, 400);
    EXPECT_EQ(w.nearest(targets, 190, 190), near);
    EXPECT_EQ(w.nearest(targets, 650, 390), far);
    EXPECT_EQ(w.nearest(targets, 200, 200, near)->kindName(), "other_target");
    EXPECT_EQ(w.nearest(w.sel("bumper"), 0, 0), nullptr);
    // Far beyond the screen still works.
    EXPECT_EQ(w.nearest(targets, -5000, 9000), near);

    EXPECT_EQ(w.at(targets, 207, 207), near);  // box 192..208
    EXPECT_EQ(w.at(targets, 208, 200), nullptr);
    EXPECT_TRUE(w.overlaps(targets, tr::pixelBox(205, 205, 220, 220)));
    EXPECT_FALSE(w.overlaps(targets, tr::pixelBox(205, 205, 220, 220), near));
    EXPECT_FALSE(w.overlaps(targets, tr::pixelBox(208, 100, 220, 150)));
}

TEST_F(Contacts, QueriesSeeMovesAndRemovalsAtOnce) {
    auto& w = tw.world();
    tr::Selector targets = w.sel("targets");
    tr::Entity* t = w.create("target", 100, 100);
    t->setPosition(500, 300);
    EXPECT_EQ(w.at(targets, 100, 100), nullptr);
    EXPECT_EQ(w.at(targets, 500, 300), t);
    t->destroy();
    EXPECT_EQ(w.at(targets, 500, 300), nullptr);
}

TEST_F(Contacts, EqualDistancesGoToTheEarliestCreated) {
    auto& w = tw.world();
    tr::Entity* a = w.create("target", 100, 100);
    w.create("target", 300, 100);
    EXPECT_EQ(w.nearest(w.sel("targets"), 200, 100), a);
}

}  // namespace
