// Whole numbers on screen: rounded down and written out in full, whatever their size.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/number_text.h"

namespace {

TEST(WholeNumberText, RoundsDownAndWritesEveryDigit) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {2.7, "2"},
        {-2.5, "-3"},
        {400, "400"},
        {9.3e18, "9300000000000000000"},  // past the largest 64-bit integer
        {-9.3e18, "-9300000000000000000"},
        {1e21, "1000000000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(tr::wholeNumberText(c.value), c.text) << c.value;
    EXPECT_EQ(tr::wholeNumberText(std::numeric_limits<double>::max()).size(), 309u);
}

}  // namespace
