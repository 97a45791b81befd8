/*
 * Finds entities by place. Each one has a slot, in id order, in every cell that its box joined
 * with its position covers, or one slot in a shared list when that takes more than 256 cells.
 * place works out the cell range, calls remove to leave the old one and stores the new one on the
 * entity, so remove ignores the present box. erase marks a slot empty and compacts later, so
 * readers of a cell pass over empty slots.
 */
#include "runtime/spatial_grid.h"

namespace tr {

namespace {
// A cell that once held a crowd keeps no more than this when it empties.
constexpr size_t kKeptCapacity = 16;
}  // namespace

// Rounds down rather than toward zero: -1 falls in cell -1 and 64 in cell 1, so cell 0 is as wide
// as the rest.
int SpatialGrid::cell(double v) {
    // Clamped, so a far or not-a-number coordinate still names a cell and never overflows.
    double c = std::floor(v / kCellSize);
    if (!(c >= -kMaxCell)) return -kMaxCell;
    if (c > kMaxCell) return kMaxCell;
    return static_cast<int>(c);
}

// Must count exactly the cells visitRing visits, since nearest charges this number to its budget
// beforehand. The rows take the corners and the columns leave them out: an unclipped ring 2 has 5
// + 5 + 3 + 3 = 16 cells.
long SpatialGrid::ringSize(int cx, int cy, int ring, int x0, int y0, int x1, int y1) {
    auto span = [](int from, int to) { return to >= from ? static_cast<long>(to - from) + 1 : 0L; };
    auto rowIn = [&](int j) { return j >= y0 && j <= y1; };
    auto columnIn = [&](int i) { return i >= x0 && i <= x1; };
    long rowCells = span(std::max(cx - ring, x0), std::min(cx + ring, x1));
    long columnCells = span(std::max(cy - ring + 1, y0), std::min(cy + ring - 1, y1));
    long n = rowIn(cy - ring) ? rowCells : 0;
    if (ring == 0) return n;
    if (rowIn(cy + ring)) n += rowCells;
    if (columnIn(cx - ring)) n += columnCells;
    if (columnIn(cx + ring)) n += columnCells;
    return n;
}

SpatialGrid::Cell* SpatialGrid::find(int cx, int cy) {
    if (flat(cx, cy)) {
        // Row by row: cell (-16, -16) has index 0 and cell (0, 0) has 16 * 48 + 16 = 784.
        Cell& c = flat_[static_cast<size_t>((cy - kFlatY0) * kFlatW + (cx - kFlatX0))];
        return c.slots.empty() ? nullptr : &c;
    }
    auto it = far_.find(key(cx, cy));
    return it == far_.end() ? nullptr : &it->second;
}

SpatialGrid::Cell& SpatialGrid::cellAt(int cx, int cy) {
    if (flat(cx, cy)) return flat_[static_cast<size_t>((cy - kFlatY0) * kFlatW + (cx - kFlatX0))];
    return far_[key(cx, cy)];
}

void SpatialGrid::insert(std::vector<Slot>& slots, Id id, Entity* e) {
    // New entities have the highest id and go to the end; a moved one goes back to its place.
    if (slots.empty() || slots.back().id < id) {
        slots.push_back({id, e});
        return;
    }
    // The place is the first id not below the new one, so overwriting it or the slot before keeps
    // the order: with a removed 5 before 9, id 7 takes the slot of 5.
    auto pos = std::lower_bound(slots.begin(), slots.end(), id,
                                [](const Slot& s, Id v) { return s.id < v; });
    // A removed entry beside the place can take it without shifting the rest.
    if (pos != slots.end() && !pos->entity) {
        *pos = {id, e};
    } else if (pos != slots.begin() && !std::prev(pos)->entity) {
        *std::prev(pos) = {id, e};
    } else {
        slots.insert(pos, {id, e});
    }
}

bool SpatialGrid::erase(Cell& c, Id id) {
    auto& slots = c.slots;
    auto pos = std::lower_bound(slots.begin(), slots.end(), id,
                                [](const Slot& s, Id v) { return s.id < v; });
    if (pos == slots.end() || pos->id != id || !pos->entity) return false;
    pos->entity = nullptr;
    ++c.removed;
    if (c.removed == slots.size()) return true;
    if (c.removed * 2 > slots.size()) {
        slots.erase(
            std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.entity; }),
            slots.end());
        c.removed = 0;
    }
    return false;
}

void SpatialGrid::release(int cx, int cy, Cell& c) {
    if (!flat(cx, cy)) {
        // This destroys `c` itself, so the caller must not touch the cell after release.
        far_.erase(key(cx, cy));
        return;
    }
    c.removed = 0;
    if (c.slots.capacity() > kKeptCapacity)
        std::vector<Slot>().swap(c.slots);
    else
        c.slots.clear();
}

void SpatialGrid::place(Entity& e) {
    using Place = Entity::GridPlace;
    // The box joined with the position, so a nearest search by position finds it too.
    double l = e.x(), t = e.y(), r = e.x(), b = e.y();
    if (e.hasBox()) {
        Box box = e.box();
        l = std::min(l, box.left);
        t = std::min(t, box.top);
        r = std::max(r, box.right);
        b = std::max(b, box.bottom);
        // std::min and std::max keep their first argument against not-a-number, so a bad edge
        // would vanish in the join; this makes the test below refuse the entity.
        if (!inWorld(box)) l = std::numeric_limits<double>::quiet_NaN();
    }
    if (!inWorld(l, t) || !inWorld(r, b)) {
        remove(e);
        return;
    }
    int x0 = cell(l), y0 = cell(t), x1 = cell(r), y1 = cell(b);
    const long cells = (static_cast<long>(x1) - x0 + 1) * (static_cast<long>(y1) - y0 + 1);
    const Place want = cells > kMaxCellsPerEntity ? Place::Large : Place::Cells;
    if (want == e.gridPlace_ && (want == Place::Large || (x0 == e.cellX0_ && y0 == e.cellY0_ &&
                                                          x1 == e.cellX1_ && y1 == e.cellY1_)))
        return;
    // Before the new range is stored, as remove walks the old one.
    remove(e);
    if (want == Place::Large) {
        insert(large_, e.id(), &e);
    } else {
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) insert(cellAt(cx, cy).slots, e.id(), &e);
        e.cellX0_ = x0;
        e.cellY0_ = y0;
        e.cellX1_ = x1;
        e.cellY1_ = y1;
    }
    e.gridPlace_ = want;
}

void SpatialGrid::remove(Entity& e) {
    using Place = Entity::GridPlace;
    if (e.gridPlace_ == Place::Large) {
        auto pos = std::lower_bound(large_.begin(), large_.end(), e.id(),
                                    [](const Slot& s, Id v) { return s.id < v; });
        // Erased outright, as the queries read this list without a null check.
        if (pos != large_.end() && pos->entity == &e) large_.erase(pos);
    } else if (e.gridPlace_ == Place::Cells) {
        for (int cy = e.cellY0_; cy <= e.cellY1_; ++cy)
            for (int cx = e.cellX0_; cx <= e.cellX1_; ++cx) {
                Cell* c = find(cx, cy);
                if (c && erase(*c, e.id())) release(cx, cy, *c);
            }
    }
    e.gridPlace_ = Place::None;
}

// Leaves gridPlace_ on the entities as it was, so it suits only a caller that drops them all.
void SpatialGrid::clear() {
    for (Cell& c : flat_) {
        c.removed = 0;
        if (c.slots.capacity() > kKeptCapacity)
            std::vector<Slot>().swap(c.slots);
        else
            c.slots.clear();
    }
    far_.clear();
    large_.clear();
}

size_t SpatialGrid::cellsInUse() const {
    size_t n = far_.size();
    for (const Cell& c : flat_) n += c.slots.empty() ? 0 : 1;
    return n;
}

// Removed slots count too, and an entity over four cells counts four times.
size_t SpatialGrid::slotsInUse() const {
    size_t n = large_.size();
    for (const Cell& c : flat_) n += c.slots.size();
    for (const auto& [k, c] : far_) n += c.slots.size();
    return n;
}

}  // namespace tr
