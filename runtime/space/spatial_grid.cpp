#include "runtime/space/spatial_grid.h"

namespace tr {

namespace {
// A cell that once held a crowd keeps no more than this when it empties.
constexpr size_t kKeptCapacity = 16;

// Past this, a squared distance worked out from differences of in-world coordinates belongs to a
// distance greater than d, however its roundings fell (the margin is far wider than they are, and
// the small term covers squares too small for doubles). So a search may pass over what lies past
// it without the exact distance and never loses an entity the exact distance would keep or tie.
double squaredBeyond(double d) {
    return d * d * (1 + 1e-9) + 1e-300;
}

// How far v lies outside the cell [c, c + 1) along one axis (0 inside).
double gapTo(double v, int c) {
    const double lo = c * SpatialGrid::kCellSize, hi = lo + SpatialGrid::kCellSize;
    return v < lo ? lo - v : v > hi ? v - hi : 0;
}
}  // namespace

int SpatialGrid::cell(double v) {
    // Clamped, so a far or not-a-number coordinate still names a cell and never overflows.
    const double c = v / kCellSize;
    if (!(c >= -kMaxCell)) return -kMaxCell;
    if (c > kMaxCell) return kMaxCell;
    // Rounded down: toward zero, then one lower for a negative fraction (cheaper than floor).
    const int toZero = static_cast<int>(c);
    return toZero - (c < toZero ? 1 : 0);
}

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
        Cell& c = flat_[flatIndex(cx, cy)];
        return c.live == 0 ? nullptr : &c;
    }
    auto it = far_.find(key(cx, cy));
    return it == far_.end() ? nullptr : &it->second;
}

SpatialGrid::Cell* SpatialGrid::findHolding(int cx, int cy, Selector s) {
    if (flat(cx, cy)) {
        const size_t i = flatIndex(cx, cy);
        return summaries_[i].mayHold(s) ? &flat_[i] : nullptr;
    }
    auto it = far_.find(key(cx, cy));
    return it == far_.end() ? nullptr : &it->second;
}

void SpatialGrid::summarize(int cx, int cy, const Cell& c) {
    if (!flat(cx, cy)) return;
    Summary sum;
    for (const Run& run : c.runs)
        if (run.holdsLive()) sum.add(run.families, run.kind);
    summaries_[flatIndex(cx, cy)] = sum;
}

SpatialGrid::Cell& SpatialGrid::cellAt(int cx, int cy) {
    if (flat(cx, cy)) return flat_[flatIndex(cx, cy)];
    return far_[key(cx, cy)];
}

std::vector<SpatialGrid::Slot>::iterator SpatialGrid::slotOf(std::vector<Slot>& slots, Id id) {
    return std::lower_bound(slots.begin(), slots.end(), id,
                            [](const Slot& s, Id v) { return s.id < v; });
}

void SpatialGrid::insert(Cell& c, const Slot& slot) {
    ++c.live;
    auto run = std::find_if(c.runs.begin(), c.runs.end(),
                            [&](const Run& r) { return r.kind == slot.kind; });
    if (run == c.runs.end()) {
        c.runs.push_back(Run{slot.kind, slot.families, {slot}, 0});
        return;
    }
    std::vector<Slot>& slots = run->slots;
    // New entities have the highest id and go to the end; a moved one goes back to its place.
    if (slots.empty() || slots.back().id < slot.id) {
        slots.push_back(slot);
        return;
    }
    auto pos = slotOf(slots, slot.id);
    // A removed entry beside the place can take it without shifting the rest.
    if (pos != slots.end() && !pos->live()) {
        *pos = slot;
        --run->removed;
    } else if (pos != slots.begin() && !std::prev(pos)->live()) {
        *std::prev(pos) = slot;
        --run->removed;
    } else {
        slots.insert(pos, slot);
    }
}

bool SpatialGrid::erase(Cell& c, Id id, KindId kind) {
    auto run =
        std::find_if(c.runs.begin(), c.runs.end(), [&](const Run& r) { return r.kind == kind; });
    if (run == c.runs.end()) return false;
    auto& slots = run->slots;
    auto pos = slotOf(slots, id);
    if (pos == slots.end() || pos->id != id || !pos->live()) return false;
    pos->record = kRemoved;
    --c.live;
    ++run->removed;
    if (run->removed == slots.size()) {
        // An empty run keeps its place and a little room for the next of its kind to come by.
        run->removed = 0;
        if (slots.capacity() > kKeptCapacity)
            std::vector<Slot>().swap(slots);
        else
            slots.clear();
    } else if (run->removed * 2 > slots.size()) {
        slots.erase(
            std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.live(); }),
            slots.end());
        run->removed = 0;
    }
    return c.live == 0;
}

void SpatialGrid::releaseCell(int cx, int cy, Cell& c) {
    if (!flat(cx, cy)) {
        far_.erase(key(cx, cy));
        return;
    }
    c.live = 0;
    c.runs.clear();
    summaries_[flatIndex(cx, cy)] = {};
}

void SpatialGrid::addKind(KindId k) {
    if (static_cast<size_t>(k) >= heldKinds_.size()) heldKinds_.resize(static_cast<size_t>(k) + 1);
    heldKinds_[static_cast<size_t>(k)] = 1;
}

SpatialGrid::Record& SpatialGrid::recordOf(GridHandle& h, const GridEntity& who) {
    if (h.record_ != GridHandle::kNone) return records_[h.record_];
    std::uint32_t index;
    if (freeRecords_.empty()) {
        index = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    } else {
        index = freeRecords_.back();
        freeRecords_.pop_back();
    }
    Record& r = records_[index];
    r.entity = who.entity;
    r.id = who.id;
    r.families = who.families;
    r.kind = who.kind;
    h.record_ = index;
    return r;
}

[[gnu::always_inline]] inline bool SpatialGrid::staysInCells(const Record& r) {
    if (r.placement != Place::Cells || !flat(r.cellX0, r.cellY0) || !flat(r.cellX1, r.cellY1))
        return false;
    // A flat cell's edges are exact multiples of the cell size and lie well inside the world,
    // so these comparisons agree with cell() and inWorld, and fail for not-a-number.
    const double left = r.cellX0 * kCellSize, right = (r.cellX1 + 1) * kCellSize;
    const double top = r.cellY0 * kCellSize, bottom = (r.cellY1 + 1) * kCellSize;
    double l = r.x, t = r.y, rt = r.x, b = r.y;
    if (r.hasBox) {
        const Box& box = r.box;
        auto inX = [&](double v) { return v >= left && v < right; };
        auto inY = [&](double v) { return v >= top && v < bottom; };
        if (!(inX(box.left) && inX(box.right) && inY(box.top) && inY(box.bottom))) return false;
        l = std::min(l, box.left);
        t = std::min(t, box.top);
        rt = std::max(rt, box.right);
        b = std::max(b, box.bottom);
    }
    return l >= left && l < left + kCellSize && rt < right && rt >= right - kCellSize && t >= top &&
           t < top + kCellSize && b < bottom && b >= bottom - kCellSize;
}

void SpatialGrid::place(GridHandle& h, const GridEntity& who, const GridPlace& where) {
    Record& r = recordOf(h, who);
    r.x = where.x;
    r.y = where.y;
    r.hasBox = where.hasBox;
    r.box = where.box;
    r.moved = false;
    // Most moves stay in the cells the entity is in: only its box changes.
    if (!staysInCells(r)) placeAnew(h.record_);
}

void SpatialGrid::placeAnew(std::uint32_t record) {
    Record& r = records_[record];
    // The box joined with the position, so a nearest search by position finds it too.
    double l = r.x, t = r.y, rt = r.x, b = r.y;
    if (r.hasBox) {
        const Box& box = r.box;
        l = std::min(l, box.left);
        t = std::min(t, box.top);
        rt = std::max(rt, box.right);
        b = std::max(b, box.bottom);
        if (!inWorld(box)) l = std::numeric_limits<double>::quiet_NaN();
    }
    if (!inWorld(l, t) || !inWorld(rt, b)) {
        removeRecord(record);
        return;
    }
    const int x0 = cell(l), y0 = cell(t), x1 = cell(rt), y1 = cell(b);
    const long cells = (static_cast<long>(x1) - x0 + 1) * (static_cast<long>(y1) - y0 + 1);
    const Place want = cells > kMaxCellsPerEntity ? Place::Large : Place::Cells;
    const Slot slot{r.id, r.families, r.kind, record};
    if (want == r.placement && (want == Place::Large || (x0 == r.cellX0 && y0 == r.cellY0 &&
                                                         x1 == r.cellX1 && y1 == r.cellY1)))
        return;  // the same cells: nothing but its box changed
    removeRecord(record);
    if (want == Place::Large) {
        large_.insert(slotOf(large_, slot.id), slot);
    } else {
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) {
                insert(cellAt(cx, cy), slot);
                if (flat(cx, cy)) summaries_[flatIndex(cx, cy)].add(slot);
            }
        r.cellX0 = x0;
        r.cellY0 = y0;
        r.cellX1 = x1;
        r.cellY1 = y1;
    }
    r.placement = want;
}

void SpatialGrid::release(GridHandle& h) {
    if (h.record_ == GridHandle::kNone) return;
    removeRecord(h.record_);
    records_[h.record_] = Record{};
    freeRecords_.push_back(h.record_);
    h.record_ = GridHandle::kNone;
}

void SpatialGrid::removeRecord(std::uint32_t record) {
    Record& r = records_[record];
    if (r.placement == Place::Large) {
        auto pos = slotOf(large_, r.id);
        if (pos != large_.end() && pos->record == record) large_.erase(pos);
    } else if (r.placement == Place::Cells) {
        for (int cy = r.cellY0; cy <= r.cellY1; ++cy)
            for (int cx = r.cellX0; cx <= r.cellX1; ++cx) {
                Cell* c = find(cx, cy);
                if (!c) continue;
                if (erase(*c, r.id, r.kind))
                    releaseCell(cx, cy, *c);
                else
                    summarize(cx, cy, *c);
            }
    }
    r.placement = Place::None;
}

void SpatialGrid::clear() {
    for (Cell& c : flat_) {
        c.live = 0;
        c.runs.clear();
    }
    std::fill(summaries_.begin(), summaries_.end(), Summary{});
    far_.clear();
    large_.clear();
    records_.clear();
    freeRecords_.clear();
    clearPending();
}

template <class Match>
bool SpatialGrid::nearestOf(double x, double y, double maxDist, long budget, Selector sel,
                            Match wants, const Entity* exclude, Entity*& best) {
    double bestDist = std::numeric_limits<double>::infinity();
    // Squared distances past this can neither be in reach nor beat the best so far.
    double reach = squaredBeyond(maxDist);
    Id bestId = kNoEntity;
    // An entity of the kinds wanted. Seeing one again (it stands in several cells) changes
    // nothing. True when it is the best there can be: on the very spot.
    auto consider = [&](const Record& r, Id id) {
        const double dx = r.x - x, dy = r.y - y;
        if (dx * dx + dy * dy > reach) return false;
        double d = pointDistance(x, y, r.x, r.y);
        if (!(d <= maxDist)) return false;
        if (d < bestDist || (d == bestDist && best && id < bestId)) {
            best = r.entity;
            bestId = id;
            bestDist = d;
            reach = squaredBeyond(d);
        }
        return best == r.entity && bestDist == 0;
    };
    for (const Slot& s : large_) {
        ++work_.entities;
        if (!wants(s)) continue;
        const Record& r = records_[s.record];
        if (r.entity != exclude) consider(r, s.id);
    }

    const int cx = cell(x), cy = cell(y);
    // Only the cells a circle of maxDist reaches (the whole world when there is no limit).
    int x0 = -kMaxCell, y0 = -kMaxCell, x1 = kMaxCell, y1 = kMaxCell;
    if (maxDist < 2 * kWorldLimit) {
        x0 = cell(x - maxDist), y0 = cell(y - maxDist);
        x1 = cell(x + maxDist), y1 = cell(y + maxDist);
    }
    // Ids only grow along a cell's list: the first on the very spot is the earliest there, and
    // nothing can beat it. False once that one is found.
    // Every entity on the very spot stands in its cell: once that cell is read and the best is
    // on the spot, nothing can beat it. False then.
    auto scan = [&](const Cell& c) {
        for (const Run& run : c.runs) {
            if (!wants(run)) continue;
            for (const Slot& s : run.slots) {
                if (!s.live()) continue;
                ++work_.entities;
                const Record& r = records_[s.record];
                if (r.entity != exclude && consider(r, s.id)) break;
            }
        }
        return !(best && bestDist == 0);
    };
    if (maxDist < 0) return true;
    const double boxCells = (static_cast<double>(x1) - x0 + 1) * (static_cast<double>(y1) - y0 + 1);
    if (boxCells <= static_cast<double>(budget) && flat(x0, y0) && flat(x1, y1)) {
        // A small box near the screen: its own cell first (a pile on the spot ends it there),
        // then row by row, a bit test for each cell without one it wants.
        work_.cells += static_cast<std::uint64_t>(boxCells);
        if (Cell* c = findHolding(cx, cy, sel); c && !scan(*c)) return true;
        for (int j = y0; j <= y1; ++j) {
            const double gy = gapTo(y, j);
            if (gy * gy > reach) continue;
            const size_t rowStart = flatIndex(x0, j);
            const Summary* row = &summaries_[rowStart];
            for (int n = 0, to = x1 - x0; n <= to; ++n) {
                if (!wants(row[n])) continue;
                const int i = x0 + n;
                if (i == cx && j == cy) continue;
                const double gx = gapTo(x, i);
                if (gx * gx + gy * gy <= reach) scan(flat_[rowStart + static_cast<size_t>(n)]);
            }
        }
        return true;
    }
    const int lastRing = std::max({cx - x0, x1 - cx, cy - y0, y1 - cy});
    long visited = 0;
    bool exact = false;  // found one on the very spot: nothing later can beat it
    for (int ring = 0; ring <= lastRing && !exact; ++ring) {
        // Everything in this ring or beyond is at least ring - 1 cells away.
        if (best && bestDist < (ring - 1) * kCellSize) break;
        if (ring > 0) {
            // Nearer still: a position in the ring is as far as the side of the ring it is on.
            const double inner = std::min({gapTo(x, cx - ring), gapTo(x, cx + ring),
                                           gapTo(y, cy - ring), gapTo(y, cy + ring)});
            if (inner * inner > reach) break;
        }
        visited += ringSize(cx, cy, ring, x0, y0, x1, y1);
        if (visited > budget) return false;
        visitRing(cx, cy, ring, x0, y0, x1, y1, [&](int i, int j) {
            ++work_.cells;
            if (exact) return;
            Cell* c = findHolding(i, j, sel);
            if (!c) return;
            const double gx = gapTo(x, i), gy = gapTo(y, j);
            if (gx * gx + gy * gy > reach) return;
            exact = !scan(*c);
        });
    }
    return true;
}

bool SpatialGrid::nearest(double x, double y, double maxDist, long budget, Selector sel,
                          const Entity* exclude, Entity*& best) {
    best = nullptr;
    if (!inWorld(x, y) || std::isnan(maxDist)) return false;
    if (sel.kind >= 0)
        return nearestOf(x, y, maxDist, budget, sel, WantsKind{sel.kind}, exclude, best);
    return nearestOf(x, y, maxDist, budget, sel, WantsFamilies{sel.family}, exclude, best);
}

Entity* SpatialGrid::at(double x, double y, Selector sel, const Entity* exclude) {
    Entity* found = nullptr;
    Id foundId = kNoEntity;
    auto covers = [&](const Slot& s) {
        ++work_.entities;
        if (!s.is(sel)) return false;
        const Record& r = records_[s.record];
        return r.entity != exclude && r.hasBox && r.box.contains(x, y);
    };
    auto take = [&](const Slot& s) {
        found = records_[s.record].entity;
        foundId = s.id;
    };
    for (const Slot& s : large_)
        if (covers(s)) {
            take(s);
            break;
        }
    if (!inWorld(x, y)) return found;
    ++work_.cells;
    // The earliest of each kind's run that covers the spot, and the earliest of those.
    if (Cell* c = findHolding(cell(x), cell(y), sel)) {
        for (const Run& run : c->runs) {
            if (!run.is(sel)) continue;
            for (const Slot& s : run.slots) {
                if (found && s.id > foundId) break;
                if (s.live() && covers(s)) {
                    take(s);
                    break;
                }
            }
        }
    }
    return found;
}

bool SpatialGrid::overlaps(const Box& box, long budget, Selector sel, const Entity* exclude,
                           bool& answered) {
    answered = true;
    if (sel.kind >= 0) return overlapsOf(box, budget, WantsKind{sel.kind}, exclude, answered);
    return overlapsOf(box, budget, WantsFamilies{sel.family}, exclude, answered);
}

template <class Match>
bool SpatialGrid::overlapsOf(const Box& box, long budget, Match wants, const Entity* exclude,
                             bool& answered) {
    auto hits = [&](const Slot& s) {
        ++work_.entities;
        if (!wants(s)) return false;
        const Record& r = records_[s.record];
        return r.entity != exclude && r.hasBox && r.box.overlaps(box);
    };
    for (const Slot& s : large_)
        if (hits(s)) return true;
    // A box that is empty or not a number overlaps nothing.
    if (!(box.left < box.right && box.top < box.bottom)) return false;
    const double lim = kWorldLimit + kCellSize;
    if (box.right < -lim || box.left > lim || box.bottom < -lim || box.top > lim) return false;
    const int x0 = cell(box.left), y0 = cell(box.top), x1 = cell(box.right), y1 = cell(box.bottom);
    if (static_cast<double>(x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<double>(budget)) {
        answered = false;
        return false;
    }
    auto scan = [&](const Cell& c) {
        for (const Run& run : c.runs)
            if (wants(run))
                for (const Slot& s : run.slots)
                    if (s.live() && hits(s)) return true;
        return false;
    };
    if (flat(x0, y0) && flat(x1, y1)) {
        // Near the screen: a bit test for each cell without one it wants.
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) {
                ++work_.cells;
                const size_t k = flatIndex(cx, cy);
                if (wants(summaries_[k]) && scan(flat_[k])) return true;
            }
        return false;
    }
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) {
            ++work_.cells;
            if (Cell* c = find(cx, cy); c && scan(*c)) return true;
        }
    return false;
}

size_t SpatialGrid::cellsInUse() const {
    size_t n = far_.size();
    for (const Cell& c : flat_) n += c.runs.empty() ? 0 : 1;
    return n;
}

size_t SpatialGrid::slotsInUse() const {
    size_t n = large_.size();
    auto slotsOf = [](const Cell& c) {
        size_t n = 0;
        for (const Run& run : c.runs) n += run.slots.size();
        return n;
    };
    for (const Cell& c : flat_) n += slotsOf(c);
    for (const auto& [k, c] : far_) n += slotsOf(c);
    return n;
}

}  // namespace tr
