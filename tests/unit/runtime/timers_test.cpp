// Timers count down once per frame and fire on reaching zero.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_world.h"

namespace {

struct Ticker : tr::Entity {
    static inline std::vector<std::pair<long, int>>* fired = nullptr;
    int rearm = 0;            // re-arm the firing timer with this count (0: not)
    bool chain = false;       // timer 2's handler sets timer 3
    Ticker* other = nullptr;  // timer 4's handler sets the other's timer 4
    bool spawn = false;       // timer 4's handler makes a ticker with timer 4 at 1
    void onTimer(int t) override {
        fired->emplace_back(world().frameCount() * 100 + static_cast<long>(id()), t);
        if (rearm) setTimer(t, rearm);
        if (chain && t == 2) setTimer(3, 1);  // set by another timer's handler, same stage
        if (t == 4 && other) other->setTimer(4, 1);
        if (t == 4 && spawn) world().create("ticker", 0, 0)->setTimer(4, 1);
    }
};

class Timers : public ::testing::Test {
  protected:
    void SetUp() override {
        Ticker::fired = &fired;
        auto& w = tw.world();
        w.defineKind<Ticker>("ticker", {});
        testing_support::startOn(w, {"field", {}});
    }
    testing_support::TestWorld tw;
    std::vector<std::pair<long, int>> fired;
};

TEST_F(Timers, ACountOfNFiresInTheNthFrameAfterItIsSet) {
    tr::Entity* e = tw.world().create("ticker", 0, 0);
    e->setTimer(0, 3);
    tw.steps(5);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], std::make_pair(2L * 100 + 1, 0));  // frames 0, 1, 2: fires in the third
    EXPECT_EQ(e->timer(0), tr::kTimerOff);
}

TEST_F(Timers, ATimerReArmedInItsOwnHandlerFiresEveryNFrames) {
    auto* t = static_cast<Ticker*>(tw.world().create("ticker", 0, 0));
    t->rearm = 4;
    t->setTimer(1, 4);
    tw.steps(13);
    std::vector<std::pair<long, int>> want = {{301, 1}, {701, 1}, {1101, 1}};
    EXPECT_EQ(fired, want);
}

TEST_F(Timers, FractionsRoundUpAndZeroOrLessSwitchesOff) {
    struct Case {
        double set;
        int stored;
    };
    for (Case c : {Case{2.5, 3}, Case{0.2, 1}, Case{1, 1}, Case{0, tr::kTimerOff},
                   Case{-1, tr::kTimerOff}}) {
        tr::Entity* e = tw.world().create("ticker", 0, 0);
        e->setTimer(5, c.set);
        EXPECT_EQ(e->timer(5), c.stored) << c.set;
    }
}

TEST_F(Timers, ATimerSetByAnotherTimersHandlerWaitsItsFullCount) {
    auto* e = static_cast<Ticker*>(tw.world().create("ticker", 0, 0));
    e->chain = true;
    e->setTimer(2, 1);
    tw.steps(3);
    // Timer 3 was set to 1 during frame 0's timer stage: it fires in frame 1, not frame 0.
    std::vector<std::pair<long, int>> want = {{1, 2}, {101, 3}};
    EXPECT_EQ(fired, want);
}

// Entities count their timers down in creation order: a timer armed by an earlier entity's
// handler in this stage still counts down this frame, one armed on an entity already passed
// waits for the next frame, and so does one on an entity made in this stage.
TEST_F(Timers, ATimerArmedOnAnotherEntityCountsFromWhereTheStageHasGot) {
    tr::World& w = tw.world();
    auto* first = static_cast<Ticker*>(w.create("ticker", 0, 0));   // id 1
    auto* second = static_cast<Ticker*>(w.create("ticker", 0, 0));  // id 2
    auto* third = static_cast<Ticker*>(w.create("ticker", 0, 0));   // id 3
    first->other = third;   // later in the stage: fires in this frame
    second->other = first;  // earlier in the stage: fires in the next
    third->spawn = true;    // made in the stage (id 4): fires in the next
    first->setTimer(4, 1);
    second->setTimer(4, 1);
    tw.steps(2);
    std::vector<std::pair<long, int>> want = {{1, 4}, {2, 4}, {3, 4}, {101, 4}, {103, 4}, {104, 4}};
    EXPECT_EQ(fired, want);
}

TEST_F(Timers, TwelveIndependentTimers) {
    tr::Entity* e = tw.world().create("ticker", 0, 0);
    for (int i = 0; i < tr::kTimerCount; ++i) e->setTimer(i, 12 - i);
    e->setTimer(12, 1);  // out of range: ignored
    tw.steps(12);
    ASSERT_EQ(fired.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(fired[static_cast<size_t>(i)].second, 11 - i);
}

}  // namespace
