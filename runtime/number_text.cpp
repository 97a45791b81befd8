#include "runtime/number_text.h"

#include <charconv>
#include <cmath>

namespace tr {

std::string wholeNumberText(double v) {
    // Written from the double itself: a cast to an integer type is undefined past its range.
    // Adding zero turns -0 into 0.
    double whole = std::floor(v) + 0.0;
    char buf[400];  // the longest double in fixed notation has 309 digits
    auto r = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
}

}  // namespace tr
