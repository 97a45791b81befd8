#pragma once
// Small geometry helpers in the game's convention: degrees, counter-clockwise, y grows down.
#include <cmath>
#include <numbers>

namespace tr {

inline constexpr double kPi = std::numbers::pi;

// An axis-aligned box [left, right) x [top, bottom) in screen coordinates.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool contains(double x, double y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    double centerX() const { return (left + right) / 2; }
    double centerY() const { return (top + bottom) / 2; }
};

// Positions and boxes further than this from the origin, or not finite, are out of the world:
// the spatial grids, contacts and queries leave them out instead of sizing themselves to them,
// so a runaway value costs nothing. (About twenty thousand screens in every direction.)
inline constexpr double kWorldLimit = 16777216;

inline bool inWorld(double x, double y) {
    return std::fabs(x) <= kWorldLimit && std::fabs(y) <= kWorldLimit;  // false for NaN
}
inline bool inWorld(const Box& b) {
    return inWorld(b.left, b.top) && inWorld(b.right, b.bottom);
}

// The box of the pixels from (x1, y1) to (x2, y2), both ends included, the way the game
// measures its rectangles ("from x - 16 to x + 15").
inline Box pixelBox(double x1, double y1, double x2, double y2) {
    return Box{x1, y1, x2 + 1, y2 + 1};
}

// Direction from (x1, y1) to (x2, y2) in degrees on [0, 360).
inline double pointDirection(double x1, double y1, double x2, double y2) {
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / kPi;
    return d < 0 ? d + 360.0 : d;
}

inline double pointDistance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// Horizontal and vertical parts of a motion of `length` toward `direction` degrees.
inline double lengthdirX(double length, double direction) {
    return length * std::cos(direction * kPi / 180.0);
}
inline double lengthdirY(double length, double direction) {
    return -length * std::sin(direction * kPi / 180.0);
}

}  // namespace tr
