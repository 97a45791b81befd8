// The fixed-step clock at different refresh rates, after stalls, and after a dialog.
#include "runtime/display/frame_pacer.h"

#include <gtest/gtest.h>

namespace tr {
namespace {

// Game frames run over `seconds` of display refreshes at `hz`, the first call excluded.
int framesOver(FramePacer& p, double hz, double seconds) {
    p.advance(0);
    int frames = 0;
    for (int i = 0; i < static_cast<int>(seconds * hz); ++i) frames += p.advance(1.0 / hz);
    return frames;
}

TEST(FramePacer, SixtyFramesASecondWhateverTheRefreshRate) {
    for (double hz : {30.0, 59.94, 60.0, 75.0, 120.0, 144.0, 240.0}) {
        FramePacer p(false);
        EXPECT_NEAR(framesOver(p, hz, 10), 600, 1) << hz << " Hz";
    }
}

TEST(FramePacer, FirstCallRunsAFrameAtOnce) {
    FramePacer p(false);
    EXPECT_EQ(p.advance(0), 1);
    EXPECT_EQ(p.advance(0), 0);
}

TEST(FramePacer, ASixtyHertzDisplayWithJitterRunsOneFramePerRefresh) {
    FramePacer p(true);
    p.advance(0);
    const double jitter[] = {-0.0004, 0.0004, -0.0003, 0.0002, 0.0001};
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(p.advance(FramePacer::kFrameSeconds + jitter[i % 5]), 1) << "refresh " << i;
}

TEST(FramePacer, AStallCatchesUpAFewFramesAndDropsTheRest) {
    FramePacer p(false);
    p.advance(0);
    EXPECT_EQ(p.advance(3.0), FramePacer::kMaxCatchUp);
    // Nothing of the stall is left over to snowball into the next frames.
    EXPECT_EQ(p.advance(1.0 / 60), 1);
    EXPECT_EQ(p.advance(2.5 / 60), 2);
}

TEST(FramePacer, ResetForgetsTheTimeSpentInADialog) {
    FramePacer p(false);
    p.advance(0);
    p.advance(0.5 / 60);
    p.reset();
    EXPECT_EQ(p.advance(0.6 / 60), 0);
    EXPECT_NEAR(p.untilNextFrame(), 0.4 / 60, 1e-9);
}

TEST(FramePacer, ClockGoingBackwardsRunsNothing) {
    FramePacer p(false);
    p.advance(0);
    EXPECT_EQ(p.advance(-1), 0);
}

}  // namespace
}  // namespace tr
