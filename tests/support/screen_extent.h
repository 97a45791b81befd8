#pragma once
// Where a sprite stands on the screen, and how near a road comes to it: for the tests that
// check that scenery and controls keep clear of the roads.
#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/draw/sprites.h"
#include "runtime/world/road.h"

namespace testing_support {

// The rectangle a sprite covers on the screen.
struct Extent {
    double left, top, right, bottom;
    bool overlaps(const Extent& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// The extent of `sprite` drawn at (x, y) around its origin.
inline Extent extentOf(const std::string& sprite, double x, double y) {
    const tr::SpriteInfo& s = tr::sprites().info(tr::spriteId(sprite));
    double left = x - s.originX, top = y - s.originY;
    return {left, top, left + s.width, top + s.height};
}

inline double distanceToBox(double x, double y, const Extent& b) {
    double dx = std::max({b.left - x, 0.0, x - b.right});
    double dy = std::max({b.top - y, 0.0, y - b.bottom});
    return std::hypot(dx, dy);
}

// The nearest any point of the road's centre line comes to the box, sampled a pixel apart.
inline double roadDistance(const tr::Road& road, const Extent& b) {
    double best = 1e9;
    const auto& pts = road.points();
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        double len = std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
        for (double t = 0; t <= len; t += 1) {
            double x = pts[i].x + (pts[i + 1].x - pts[i].x) * t / len;
            double y = pts[i].y + (pts[i + 1].y - pts[i].y) * t / len;
            best = std::min(best, distanceToBox(x, y, b));
        }
    }
    return best;
}

}  // namespace testing_support
