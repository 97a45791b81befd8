// The gamepad's pointer speed: across the screen in about a second at full push, and slow
// enough at first and at a light push to aim a turret to the pixel.
#include "runtime/sdl/pad_pointer.h"

#include <gtest/gtest.h>

#include "runtime/types.h"

namespace tr::sdl {
namespace {

constexpr double kFrame = 1.0 / 60;

// Frames a held push takes to carry the pointer `distance` pixels to the right.
int framesToCross(double stickX, int padX, double distance) {
    PadPointer p;
    double x = 0;
    int frames = 0;
    while (x < distance && frames < 6000) {
        x += p.move(stickX, 0, padX, 0, kFrame).x;
        ++frames;
    }
    return frames;
}

TEST(PadPointer, AFullPushCrossesTheScreenInAboutASecond) {
    for (auto [stick, pad] : {std::pair{1.0, 0}, std::pair{0.0, 1}}) {
        const double seconds = framesToCross(stick, pad, kScreenWidth) * kFrame;
        EXPECT_GT(seconds, 0.7) << stick << " " << pad;
        EXPECT_LT(seconds, 1.3) << stick << " " << pad;
    }
}

TEST(PadPointer, StartsSlowAndALightPushStaysSlow) {
    PadPointer tap;
    // A d-pad tap of one frame moves less than a pixel.
    EXPECT_LT(tap.move(0, 0, 1, 0, kFrame).x, 1.0);
    // A light push held for a quarter of a second moves a few pixels, not a hundred.
    PadPointer light;
    double x = 0;
    for (int i = 0; i < 15; ++i) x += light.move(0.35, 0, 0, 0, kFrame).x;
    EXPECT_GT(x, 1.0);
    EXPECT_LT(x, 20.0);
}

TEST(PadPointer, RestInsideTheDeadZoneAndEveryStopStartsSlowAgain) {
    PadPointer p;
    EXPECT_FALSE(p.move(0.15, -0.1, 0, 0, kFrame).moved());
    for (int i = 0; i < 60; ++i) p.move(1, 0, 0, 0, kFrame);
    const double fast = p.move(1, 0, 0, 0, kFrame).x;
    p.move(0, 0, 0, 0, kFrame);
    EXPECT_LT(p.move(1, 0, 0, 0, kFrame).x, fast / 4);
    // Diagonals are as fast as straight moves, and the d-pad wins over the stick.
    PadPointer diagonal;
    const PadMotion m = diagonal.move(-1, 0, 1, 1, kFrame);
    EXPECT_GT(m.x, 0);
    EXPECT_NEAR(m.x, m.y, 1e-9);
}

}  // namespace
}  // namespace tr::sdl
