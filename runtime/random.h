#pragma once
// The one seeded random source of a world; its sequence is fixed by the seed on every machine.
#include <array>
#include <cstdint>
#include <string>

namespace tr {

// Reads a seed as the command line and the runner take it: a whole number from 0 to 2^64 - 1,
// in digits (read exactly) or any other number form ("1e3"); false for anything else.
bool parseSeed(const std::string& text, std::uint64_t& out);

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    // Uniform on [0, n).
    double upTo(double n) { return unit() * n; }
    // Uniform on [a, b].
    double between(double a, double b) { return a + unit() * (b - a); }
    // Uniform on [0, 1).
    double unit();
    // The generator's whole state, so a saved game draws the same numbers after a load.
    using State = std::array<std::uint64_t, 4>;
    State state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
    void restore(const State& s) {
        for (std::size_t i = 0; i < s.size(); ++i) s_[i] = s[i];
    }

  private:
    std::uint64_t next();
    std::uint64_t s_[4]{};
};

}  // namespace tr
