#pragma once
// A flat grid rebuilt once per frame for the contact phase: every contact target's box goes
// into the cells it covers (a counting sort into one array), so finding the partners of an
// entity reads a few contiguous cells instead of chasing every entity in memory.
#include <cstdint>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/kind.h"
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
    // Calls f(const Item&) once for every item whose box overlaps `box`.
    template <class F>
    void visit(const Box& box, F&& f);

  private:
    int cellOf(double v, double origin, int count) const;

    std::vector<int> cellStart_;  // per cell, the first slot in slots_; one extra at the end
    // The items' boxes grouped by cell, so a visit reads contiguous memory; an item that spans
    // several cells stands in each, and `index` (into items_) lets a visit report it once.
    struct Slot {
        Box box;
        int index;
    };
    std::vector<Slot> slots_;
    std::vector<Item> items_;
    std::vector<int> fill_;  // scratch for build: the next free slot of each cell
    struct CellRange {
        int x0, y0, x1, y1;
    };
    std::vector<CellRange> ranges_;  // scratch for build: each item's cells
    std::vector<unsigned> seen_;     // per item, the stamp of the last visit that reported it
    unsigned stamp_ = 0;
    double originX_ = 0, originY_ = 0, cell_ = 64, inverseCell_ = 1.0 / 64;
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

template <class F>
void ContactGrid::visit(const Box& box, F&& f) {
    if (slots_.empty()) return;
    ++stamp_;
    int x0 = cellOf(box.left, originX_, nx_), x1 = cellOf(box.right, originX_, nx_);
    int y0 = cellOf(box.top, originY_, ny_), y1 = cellOf(box.bottom, originY_, ny_);
    for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
            int c = cy * nx_ + cx;
            for (int s = cellStart_[static_cast<size_t>(c)];
                 s < cellStart_[static_cast<size_t>(c) + 1]; ++s) {
                const Slot& slot = slots_[static_cast<size_t>(s)];
                // Without the short cut of &&: a crowd's boxes make those branches a coin toss.
                const Box& o = slot.box;
                if (!((o.left < box.right) & (box.left < o.right) & (o.top < box.bottom) &
                      (box.top < o.bottom)))
                    continue;
                auto i = static_cast<size_t>(slot.index);
                if (seen_[i] == stamp_) continue;
                seen_[i] = stamp_;
                f(items_[i]);
            }
        }
    }
}

}  // namespace tr
