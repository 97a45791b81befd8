#include "runtime/random.h"

#include <charconv>
#include <cmath>

#include "runtime/number_text.h"

namespace tr {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

bool parseSeed(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    std::uint64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (!text.empty() && ec == std::errc() && p == end) {
        out = v;
        return true;
    }
    // 2^64 and beyond have no 64-bit seed; the cast of such a double would be undefined.
    constexpr double kPast = 18446744073709551616.0;
    double d;
    if (!parseNumber(text, d) || !(d >= 0) || d != std::floor(d) || d >= kPast) return false;
    out = static_cast<std::uint64_t>(d);
    return true;
}

void Random::reseed(std::uint64_t seed) {
    for (auto& s : s_) s = splitmix(seed);
}

// xoshiro256**: small, fast, and the same sequence everywhere (std distributions are not).
std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::unit() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

}  // namespace tr
