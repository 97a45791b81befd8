#pragma once
// Script pieces for putting an android and shots where a test wants them on the easy field.
#include <sstream>
#include <string>

#include "tests/support/scenario.h"

namespace combat_test {

// The easy road: 224 px right along y = 88, then 212 px down along x = 200, ... 1400 px in all.
inline constexpr double kEasyRoadLength = 1400;
// 150 px along the easy road: (126, 88), walking right.
inline constexpr double kSpot = 150;
inline constexpr double kSpotX = 126, kSpotY = 88;

// Creates an android and moves it `distance` pixels along the easy road (every android so far
// is moved there).
inline std::string androidAt(double distance) {
    std::ostringstream s;
    s << "create android_easy 0 88\nset android_easy.path_position " << distance / kEasyRoadLength
      << "\n";
    return s.str();
}

// Creates a shot of `kind` at (x, y) with the record a turret would write; speed 0 so it
// stays where it is made unless a test says otherwise.
inline std::string shotAt(const std::string& kind, double x, double y, double damage,
                          double direction = 0, double speed = 0) {
    std::ostringstream s;
    s << "create " << kind << " " << x << " " << y << "\n"
      << "set " << kind << ".damage " << damage << "\n"
      << "set " << kind << ".direction " << direction << "\n"
      << "set " << kind << ".speed " << speed << "\n";
    return s.str();
}

inline int countOf(const testing_support::Json& dump, const std::string& kind) {
    return static_cast<int>(testing_support::Scenario::entitiesOf(dump, kind).size());
}

}  // namespace combat_test
