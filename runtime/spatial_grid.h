#pragma once
// A uniform hash grid over entity boxes: contacts and queries look only at nearby cells, so
// their cost grows with the entities near each other, not with the square of all of them.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/entity.h"
#include "runtime/geometry.h"

namespace tr {

class SpatialGrid {
  public:
    static constexpr double kCellSize = 64;

    // Puts the entity into the cells its current extent covers (or moves it there).
    void place(Entity& e);
    void remove(Entity& e);
    void clear() { cells_.clear(); }

    // Calls f(Entity&) once for every entity whose cells meet the box.
    template <class F>
    void visit(const Box& box, F&& f);
    // Calls f(Entity&) once for every entity in the ring of cells at Chebyshev distance `ring`
    // around the cell of (x, y). Returns false once the ring lies wholly outside the occupied
    // area, so a search can stop.
    template <class F>
    bool visitRing(double x, double y, int ring, F&& f);

  private:
    static std::uint64_t key(int cx, int cy) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
               static_cast<std::uint32_t>(cy);
    }
    static int cell(double v);
    void extent(const Entity& e, int& x0, int& y0, int& x1, int& y1) const;
    void visitCell(int cx, int cy, unsigned stamp, auto& f);
    unsigned nextStamp() { return ++stamp_; }

    std::unordered_map<std::uint64_t, std::vector<Entity*>> cells_;
    unsigned stamp_ = 0;
    // Occupied area in cells, grown as entities are placed; bounds the ring search.
    int minX_ = 0, minY_ = 0, maxX_ = -1, maxY_ = -1;
};

template <class F>
void SpatialGrid::visit(const Box& box, F&& f) {
    unsigned stamp = nextStamp();
    int x0 = cell(box.left), y0 = cell(box.top), x1 = cell(box.right), y1 = cell(box.bottom);
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) visitCell(cx, cy, stamp, f);
}

template <class F>
bool SpatialGrid::visitRing(double x, double y, int ring, F&& f) {
    int cx = cell(x), cy = cell(y);
    if (cx - ring < minX_ && cx + ring > maxX_ && cy - ring < minY_ && cy + ring > maxY_)
        return false;
    unsigned stamp = nextStamp();
    if (ring == 0) {
        visitCell(cx, cy, stamp, f);
        return true;
    }
    for (int i = -ring; i <= ring; ++i) {
        visitCell(cx + i, cy - ring, stamp, f);
        visitCell(cx + i, cy + ring, stamp, f);
    }
    for (int i = -ring + 1; i <= ring - 1; ++i) {
        visitCell(cx - ring, cy + i, stamp, f);
        visitCell(cx + ring, cy + i, stamp, f);
    }
    return true;
}

void SpatialGrid::visitCell(int cx, int cy, unsigned stamp, auto& f) {
    auto it = cells_.find(key(cx, cy));
    if (it == cells_.end()) return;
    for (Entity* e : it->second) {
        if (e->queryStamp_ == stamp) continue;
        e->queryStamp_ = stamp;
        f(*e);
    }
}

}  // namespace tr
