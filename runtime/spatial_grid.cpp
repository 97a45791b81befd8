#include "runtime/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace tr {

int SpatialGrid::cell(double v) {
    // Far-off values are clamped so a stray coordinate cannot overflow the key.
    double c = std::floor(v / kCellSize);
    return static_cast<int>(std::clamp(c, -1.0e6, 1.0e6));
}

void SpatialGrid::extent(const Entity& e, int& x0, int& y0, int& x1, int& y1) const {
    // The box joined with the position, so a nearest search by position finds it too.
    double l = e.x(), t = e.y(), r = e.x(), b = e.y();
    if (e.hasBox()) {
        Box box = e.box();
        l = std::min(l, box.left);
        t = std::min(t, box.top);
        r = std::max(r, box.right);
        b = std::max(b, box.bottom);
    }
    x0 = cell(l);
    y0 = cell(t);
    x1 = cell(r);
    y1 = cell(b);
}

void SpatialGrid::place(Entity& e) {
    int x0, y0, x1, y1;
    extent(e, x0, y0, x1, y1);
    if (e.inGrid_ && x0 == e.cellX0_ && y0 == e.cellY0_ && x1 == e.cellX1_ && y1 == e.cellY1_)
        return;
    if (e.inGrid_) remove(e);
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) cells_[key(cx, cy)].push_back(&e);
    e.cellX0_ = x0;
    e.cellY0_ = y0;
    e.cellX1_ = x1;
    e.cellY1_ = y1;
    e.inGrid_ = true;
    if (maxX_ < minX_) {
        minX_ = x0, minY_ = y0, maxX_ = x1, maxY_ = y1;
    } else {
        minX_ = std::min(minX_, x0);
        minY_ = std::min(minY_, y0);
        maxX_ = std::max(maxX_, x1);
        maxY_ = std::max(maxY_, y1);
    }
}

void SpatialGrid::remove(Entity& e) {
    if (!e.inGrid_) return;
    for (int cy = e.cellY0_; cy <= e.cellY1_; ++cy) {
        for (int cx = e.cellX0_; cx <= e.cellX1_; ++cx) {
            auto it = cells_.find(key(cx, cy));
            if (it == cells_.end()) continue;
            auto& v = it->second;
            auto pos = std::find(v.begin(), v.end(), &e);
            if (pos != v.end()) {
                *pos = v.back();
                v.pop_back();
            }
        }
    }
    e.inGrid_ = false;
}

}  // namespace tr
