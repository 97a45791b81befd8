// The title logo shows frame 1 on iOS and frame 0 everywhere else, and never animates.
#include <gtest/gtest.h>

#include "tests/support/scenario.h"

using testing_support::Scenario;

TEST(TitleLogo, FrameBySystemAndStill) {
    struct Case {
        tr::Os os;
        double frame;
    };
    for (Case c : {Case{tr::Os::Other, 0}, Case{tr::Os::Ios, 1}, Case{tr::Os::Android, 0}}) {
        Scenario s({.os = c.os});
        s.run("step 30");
        auto d = s.dump();
        const auto* logo = Scenario::firstOf(d, "objLogo");
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ((*logo)["frame"].get<double>(), c.frame) << tr::toString(c.os);
        EXPECT_EQ((*logo)["animation_rate"].get<double>(), 0);
    }
}
