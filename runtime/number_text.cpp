#include "runtime/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace tr
