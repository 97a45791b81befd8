#include "runtime/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tr {

std::string wholeNumberText(double v) {
    // Written from the double itself: a cast to an integer type is undefined past its range.
    // Adding zero turns -0 into 0.
    double whole = std::floor(v) + 0.0;
    char buf[400];  // the longest double in fixed notation has 309 digits
#ifdef __cpp_lib_to_chars
    auto r = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
#else
    // A standard library without to_chars for doubles (the browser toolchain's).
    int n = std::snprintf(buf, sizeof buf, "%.0f", whole);
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
#endif
}

}  // namespace tr
