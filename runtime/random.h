#pragma once
// The one seeded random source of a world; its sequence is fixed by the seed on every machine.
#include <cstdint>

namespace tr {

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

  private:
    std::uint64_t next();
    std::uint64_t s_[4]{};
};

}  // namespace tr
