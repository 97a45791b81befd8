#pragma once
// A flat grid rebuilt once per frame for the contact phase: every contact target's box goes
// into the cells it covers (a counting sort into one array), so finding the partners of an
// entity reads a few contiguous cells instead of chasing every entity in memory.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/space/geometry.h"
#include "runtime/types.h"

namespace tr {

class Entity;

class ContactGrid {
  public:
    struct Item {
        Box box;
        Entity* entity;
        KindId kind;
        EntityId id;
    };

    // Rebuilds the grid over these items (their boxes as they are now). The boxes must lie in
    // the world (see inWorld), which bounds the grid's size.
    // Takes the items over; `items` is left with the previous ones, to be refilled.
    void build(std::vector<Item>& items);
    // Calls f(const Item&) once for every item whose box overlaps `box`, which must lie in
    // the world, and whose kind k passes wants(k).
    template <class Wants, class F>
    void visit(const Box& box, Wants&& wants, F&& f) const;

  private:
    int cellOf(double v, double origin, int count) const;

    // A box in floats, from the grid's origin. A look's box is widened by a margin past what
    // rounding to floats can shift an edge by (in the grid's span, about a thousandth of a
    // pixel for a field of some thousand pixels), so that the test on floats never misses an
    // overlap of the exact boxes, which are then tested only for the few that pass.
    struct Rough {
        float left, top, right, bottom;
    };
    Rough itemRough(const Box& b) const;
    Rough lookRough(const Box& b) const;

    // The items grouped by cell, so a visit reads contiguous memory, and small, so that a
    // crowd's grid stays near the core. An item that spans several cells stands in each; a
    // visit reports it only in the first cell that both it and the look cover, told by the
    // two flags of whether the item starts in the slot's column and in its row.
    struct Slot {
        Rough box;
        std::uint32_t ref;  // the item's index << 2 | kStartsColumn | kStartsRow
        KindId kind;        // so that a look reads no item of a kind it does not meet
    };
    static constexpr std::uint32_t kStartsColumn = 1, kStartsRow = 2;

    std::vector<int> cellStart_;  // per cell, the first slot in slots_; one extra at the end
    std::vector<Slot> slots_;
    std::vector<Item> items_;
    struct CellRange {
        int x0, y0, x1, y1;
    };
    std::vector<CellRange> ranges_;  // scratch for build: each item's cells
    double originX_ = 0, originY_ = 0, cell_ = 64, inverseCell_ = 1.0 / 64;
    double span_ = 1, margin_ = 0;  // past every item's edge from the origin; see Rough
    int nx_ = 0, ny_ = 0;
};

inline int ContactGrid::cellOf(double v, double origin, int count) const {
    // Cells are a power of two wide, so this product is the quotient exactly. Past the tests
    // it lies in [1, count - 1), where truncating is flooring.
    const double c = (v - origin) * inverseCell_;
    // Written so that a box edge that is not a number lands in the first cell.
    if (!(c >= 1)) return 0;
    return c < count - 1 ? static_cast<int>(c) : count - 1;
}

inline ContactGrid::Rough ContactGrid::itemRough(const Box& b) const {
    return {static_cast<float>(b.left - originX_), static_cast<float>(b.top - originY_),
            static_cast<float>(b.right - originX_), static_cast<float>(b.bottom - originY_)};
}

inline ContactGrid::Rough ContactGrid::lookRough(const Box& b) const {
    // Held to just around the grid, so the floats' rounding stays under the margin there.
    auto edge = [this](double v, double origin, double margin) {
        return static_cast<float>(std::min(std::max(v - origin, -1.0), span_) + margin);
    };
    return {edge(b.left, originX_, -margin_), edge(b.top, originY_, -margin_),
            edge(b.right, originX_, margin_), edge(b.bottom, originY_, margin_)};
}

template <class Wants, class F>
void ContactGrid::visit(const Box& box, Wants&& wants, F&& f) const {
    if (slots_.empty()) return;
    const Rough q = lookRough(box);
    const int x0 = cellOf(box.left, originX_, nx_), x1 = cellOf(box.right, originX_, nx_);
    const int y0 = cellOf(box.top, originY_, ny_), y1 = cellOf(box.bottom, originY_, ny_);
    // The slots that pass the test on floats are gathered without a branch on the outcome,
    // which in a crowd is a coin toss, and then looked at one by one.
    constexpr int kBatch = 32;
    const Slot* passed[kBatch];
    int count = 0;
    auto report = [&] {
        for (int i = 0; i < count; ++i) {
            const Slot& s = *passed[i];
            if (!wants(s.kind)) continue;
            const Item& it = items_[s.ref >> 2];
            if (it.box.overlaps(box)) f(it);
        }
        count = 0;
    };
    for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
            // Past the look's first column (row), only items that start in this one are new.
            const std::uint32_t need =
                (cx != x0 ? kStartsColumn : 0u) | (cy != y0 ? kStartsRow : 0u);
            const auto c = static_cast<size_t>(cy * nx_ + cx);
            const Slot* s = slots_.data() + cellStart_[c];
            const Slot* end = slots_.data() + cellStart_[c + 1];
            for (; s != end; ++s) {
                const Rough& o = s->box;
                const bool pass = (o.left < q.right) & (q.left < o.right) & (o.top < q.bottom) &
                                  (q.top < o.bottom) & ((s->ref & need) == need);
                passed[count] = s;
                count += pass;
                if (count == kBatch) report();
            }
        }
    }
    report();
}

}  // namespace tr
