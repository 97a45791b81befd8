#pragma once
// A uniform grid over entity boxes for the queries (nearest, at a point, overlapping a box):
// a query looks only at the cells it needs, so its cost grows with the entities near it, not
// with all of them, nor with how far away they are.
//
// Each cell lists its entities in creation order, so "the earliest created" wins a tie by
// position in the list and a pile of entities on one spot is answered from its front. Cells
// around the screen live in a flat array; cells further out in a hash map that gives them back
// when they empty, so the grid's memory follows where entities are now, not where they were.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "runtime/entity.h"
#include "runtime/geometry.h"

namespace tr {

// What the queries have read so far: cells looked up and entities looked at. Tests check the
// cost of a query with it without timing anything.
struct QueryWork {
    std::uint64_t cells = 0;
    std::uint64_t entities = 0;
};

class SpatialGrid {
  public:
    static constexpr double kCellSize = 64;
    // An entity whose box covers more cells than this waits in a short list that every query
    // reads, instead of standing in every cell it covers.
    static constexpr long kMaxCellsPerEntity = 256;

    // Puts the entity where its position and box are now: into its cells, into the list of
    // large entities, or nowhere when it is out of the world.
    void place(Entity& e);
    void remove(Entity& e);
    void clear();
    // Whether queries can see it (it is neither removed nor out of the world).
    static bool holds(const Entity& e) { return e.gridPlace_ != Entity::GridPlace::None; }

    // The accepted entity nearest to (x, y) by position, no further than maxDist, ties to the
    // earliest created. False (and no answer) when that would take more than `budget` cell
    // visits: the caller then asks every candidate instead.
    template <class Accept>
    bool nearest(double x, double y, double maxDist, long budget, Accept&& accept, Entity*& best);
    // The earliest created accepted entity whose box covers (x, y).
    template <class Accept>
    Entity* at(double x, double y, Accept&& accept);
    // Whether an accepted entity's box overlaps `box`; false (and `answered` false) when that
    // would take more than `budget` cell visits.
    template <class Accept>
    bool overlaps(const Box& box, long budget, Accept&& accept, bool& answered);

    // How many cells hold entities, and how many slots they hold (memory checks).
    size_t cellsInUse() const;
    size_t slotsInUse() const;
    QueryWork& work() { return work_; }
    const QueryWork& work() const { return work_; }

  private:
    using Id = EntityId;
    struct Slot {
        Id id;
        Entity* entity;  // null: a removed entry, compacted once half the cell is removed
    };
    struct Cell {
        std::vector<Slot> slots;  // by id, oldest first
        std::uint32_t removed = 0;
    };
    // The flat part: cells from (kFlatX0, kFlatY0), a few screens around the visible one.
    static constexpr int kFlatX0 = -16, kFlatY0 = -16, kFlatW = 48, kFlatH = 40;
    static constexpr int kMaxCell = static_cast<int>(kWorldLimit / kCellSize) + 1;

    static int cell(double v);
    static std::uint64_t key(int cx, int cy) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
               static_cast<std::uint32_t>(cy);
    }
    static bool flat(int cx, int cy) {
        return cx >= kFlatX0 && cx < kFlatX0 + kFlatW && cy >= kFlatY0 && cy < kFlatY0 + kFlatH;
    }
    Cell* find(int cx, int cy);
    Cell& cellAt(int cx, int cy);
    static void insert(std::vector<Slot>& slots, Id id, Entity* e);
    // Marks the entity's slot removed; true when the cell holds nothing live any more.
    static bool erase(Cell& c, Id id);
    void release(int cx, int cy, Cell& c);
    std::uint64_t nextStamp() { return ++stamp_; }
    // Visits the cells of ring `ring` around (cx, cy) that lie inside the cell box [x0, x1] x
    // [y0, y1]; returns how many cells that was.
    template <class F>
    static void visitRing(int cx, int cy, int ring, int x0, int y0, int x1, int y1, F&& f);
    static long ringSize(int cx, int cy, int ring, int x0, int y0, int x1, int y1);

    std::vector<Cell> flat_ = std::vector<Cell>(static_cast<size_t>(kFlatW * kFlatH));
    std::unordered_map<std::uint64_t, Cell> far_;
    std::vector<Slot> large_;  // by id
    std::uint64_t stamp_ = 0;
    QueryWork work_;
};

// --- Template definitions.

template <class F>
void SpatialGrid::visitRing(int cx, int cy, int ring, int x0, int y0, int x1, int y1, F&& f) {
    auto row = [&](int j) {
        if (j < y0 || j > y1) return;
        for (int i = std::max(cx - ring, x0), to = std::min(cx + ring, x1); i <= to; ++i) f(i, j);
    };
    auto column = [&](int i) {
        if (i < x0 || i > x1) return;
        for (int j = std::max(cy - ring + 1, y0), to = std::min(cy + ring - 1, y1); j <= to; ++j)
            f(i, j);
    };
    row(cy - ring);
    if (ring == 0) return;
    row(cy + ring);
    column(cx - ring);
    column(cx + ring);
}

template <class Accept>
bool SpatialGrid::nearest(double x, double y, double maxDist, long budget, Accept&& accept,
                          Entity*& best) {
    best = nullptr;
    if (!inWorld(x, y) || std::isnan(maxDist)) return false;
    double bestDist = std::numeric_limits<double>::infinity();
    bool exact = false;  // found one on the very spot: nothing later can beat it
    auto consider = [&](Entity& e) {
        ++work_.entities;
        if (!accept(e)) return;
        double d = pointDistance(x, y, e.x(), e.y());
        if (!(d <= maxDist)) return;
        if (d < bestDist || (d == bestDist && best && e.id() < best->id())) {
            best = &e;
            bestDist = d;
        }
    };
    for (const Slot& s : large_) consider(*s.entity);

    const int cx = cell(x), cy = cell(y);
    // Only the cells a circle of maxDist reaches (the whole world when there is no limit).
    int x0 = -kMaxCell, y0 = -kMaxCell, x1 = kMaxCell, y1 = kMaxCell;
    if (maxDist < 2 * kWorldLimit) {
        x0 = cell(x - maxDist), y0 = cell(y - maxDist);
        x1 = cell(x + maxDist), y1 = cell(y + maxDist);
    }
    const int lastRing = std::max({cx - x0, x1 - cx, cy - y0, y1 - cy});
    const std::uint64_t stamp = nextStamp();
    long visited = 0;
    for (int ring = 0; ring <= lastRing && !exact; ++ring) {
        // Everything in this ring or beyond is at least ring - 1 cells away.
        if (best && bestDist < (ring - 1) * kCellSize) break;
        visited += ringSize(cx, cy, ring, x0, y0, x1, y1);
        if (visited > budget) return false;
        visitRing(cx, cy, ring, x0, y0, x1, y1, [&](int i, int j) {
            ++work_.cells;
            Cell* c = find(i, j);
            if (!c) return;
            for (const Slot& s : c->slots) {
                if (!s.entity || s.entity->queryStamp_ == stamp) continue;
                s.entity->queryStamp_ = stamp;
                consider(*s.entity);
                // Ids only grow along the list: the first on the spot is the earliest there.
                if (best == s.entity && bestDist == 0) {
                    exact = true;
                    return;
                }
            }
        });
    }
    return true;
}

template <class Accept>
Entity* SpatialGrid::at(double x, double y, Accept&& accept) {
    Entity* found = nullptr;
    auto covers = [&](Entity& e) {
        ++work_.entities;
        return e.hasBox() && accept(e) && e.box().contains(x, y);
    };
    for (const Slot& s : large_)
        if (covers(*s.entity)) {
            found = s.entity;
            break;
        }
    if (!inWorld(x, y)) return found;
    ++work_.cells;
    if (Cell* c = find(cell(x), cell(y))) {
        for (const Slot& s : c->slots) {
            if (found && s.id > found->id()) break;
            if (s.entity && covers(*s.entity)) {
                found = s.entity;
                break;
            }
        }
    }
    return found;
}

template <class Accept>
bool SpatialGrid::overlaps(const Box& box, long budget, Accept&& accept, bool& answered) {
    answered = true;
    auto hits = [&](Entity& e) {
        ++work_.entities;
        return e.hasBox() && accept(e) && e.box().overlaps(box);
    };
    for (const Slot& s : large_)
        if (hits(*s.entity)) return true;
    // A box that is empty or not a number overlaps nothing.
    if (!(box.left < box.right && box.top < box.bottom)) return false;
    const double lim = kWorldLimit + kCellSize;
    if (box.right < -lim || box.left > lim || box.bottom < -lim || box.top > lim) return false;
    int x0 = cell(box.left), y0 = cell(box.top), x1 = cell(box.right), y1 = cell(box.bottom);
    if (static_cast<double>(x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<double>(budget)) {
        answered = false;
        return false;
    }
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) {
            ++work_.cells;
            Cell* c = find(cx, cy);
            if (!c) continue;
            for (const Slot& s : c->slots)
                if (s.entity && hits(*s.entity)) return true;
        }
    return false;
}

}  // namespace tr
