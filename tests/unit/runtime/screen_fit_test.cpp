// The logical screen's fit in the window, and pointer positions mapped back through it, at
// plain, high-density, letterboxed and fullscreen sizes.
#include "runtime/display/screen_fit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tr {
namespace {

// Window sizes and the pointer are in window units, the output size is in pixels, and the expected
// point is on the 800 by 480 logical screen.
struct MappingCase {
    const char* what;
    int windowW, windowH, outputW, outputH;
    double windowX, windowY;
    double logicalX, logicalY;
};

TEST(PointerMapping, WindowPointsLandOnTheLogicalScreen) {
    const MappingCase cases[] = {
        {"same size, corner", 800, 480, 800, 480, 0, 0, 0, 0},
        {"same size, centre", 800, 480, 800, 480, 400, 240, 400, 240},
        {"doubled window", 1600, 960, 1600, 960, 800, 480, 400, 240},
        {"high density: window units cover two pixels", 800, 480, 1600, 960, 400, 240, 400, 240},
        {"high density, bottom right", 800, 480, 1600, 960, 800, 480, 800, 480},
        {"wide window: bars left and right", 1000, 480, 1000, 480, 100, 0, 0, 0},
        {"wide window: a point on the left bar", 1000, 480, 1000, 480, 50, 10, -50, 10},
        {"tall window: bars above and below", 800, 800, 800, 800, 400, 160, 400, 0},
        {"high density and bars", 1000, 480, 2000, 960, 900, 480, 800, 480},
        {"fullscreen 1080p: scale 2.25, bars of 60", 1920, 1080, 1920, 1080, 60, 0, 0, 0},
        {"fullscreen 1080p, far corner", 1920, 1080, 1920, 1080, 1860, 1080, 800, 480},
        {"fractional scale 1.5", 1280, 720, 1280, 720, 640, 360, 400, 240},
        {"fractional density 1.25", 1024, 614, 1280, 768, 512, 307, 400, 240},
        {"fullscreen 4K at density 2", 1920, 1080, 3840, 2160, 960, 540, 400, 240},
    };
    for (const auto& c : cases) {
        double x = 0, y = 0;
        // For the row with high density and bars, 2000 pixels over 1000 units give density 2, and
        // the scale is the smaller of 2000/800 and 960/480, so 2. The bars take (2000 - 1600) / 2
        // = 200 pixels, and x becomes (900 * 2 - 200) / 2 = 800.
        windowToLogical(c.windowX, c.windowY, c.windowW, c.windowH, c.outputW, c.outputH, x, y);
        EXPECT_NEAR(x, c.logicalX, 0.5) << c.what;
        EXPECT_NEAR(y, c.logicalY, 0.5) << c.what;
    }
}

TEST(PointerMapping, ZeroSizedWindowDoesNotDivideByZero) {
    // Both start finite, so the check fails if the call writes an infinity or NaN. Which finite
    // value comes out is left open.
    double x = 1, y = 1;
    windowToLogical(10, 10, 0, 0, 0, 0, x, y);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

TEST(ScreenFit, KeepsTheAspectAndCentres) {
    // The width allows 2.4 and the height 2.25. The smaller wins, and 1920 - 1800 leaves 120
    // pixels, 60 for each side.
    ScreenFit f = fitScreen(1920, 1080);
    EXPECT_DOUBLE_EQ(f.scale, 2.25);
    EXPECT_DOUBLE_EQ(f.offsetX, 60);
    EXPECT_DOUBLE_EQ(f.offsetY, 0);
    f = fitScreen(800, 1000);
    EXPECT_DOUBLE_EQ(f.scale, 1);
    EXPECT_DOUBLE_EQ(f.offsetY, 260);
}

TEST(DefaultWindowSize, LargestHalfStepWithinTheDesktopShare) {
    struct Case {
        int desktopW, desktopH, w, h;
    };
    const Case cases[] = {
        {1920, 1080, 1200, 720},   // 85% allows 1.91: 1.5
        {3840, 2160, 2800, 1680},  // 3.83: 3.5
        {2560, 1440, 2000, 1200},  // 2.55: 2.5
        {1366, 768, 800, 480},     // 1.36: 1
        {1024, 600, 800, 480},     // just over 1
        {640, 400, 800, 480},      // never below the logical size
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        // The tighter side decides, rounded down to a half step: 918/480 is 1.91, so 1.5 and 1200
        // by 720. For 640 by 400 the share allows just 0.68, and the floor of 1 applies.
        defaultWindowSize(c.desktopW, c.desktopH, 0.85, w, h);
        EXPECT_EQ(w, c.w) << c.desktopW << "x" << c.desktopH;
        EXPECT_EQ(h, c.h) << c.desktopW << "x" << c.desktopH;
    }
}

}  // namespace
}  // namespace tr
