#include "runtime/space/contact_grid.h"

#include <algorithm>
#include <cmath>

namespace tr {

void ContactGrid::build(std::vector<Item>& items) {
    items_.swap(items);
    if (items_.empty()) {
        slots_.clear();
        return;
    }
    double l = items_[0].box.left, t = items_[0].box.top;
    double r = items_[0].box.right, b = items_[0].box.bottom;
    for (const Item& it : items_) {
        l = std::min(l, it.box.left);
        t = std::min(t, it.box.top);
        r = std::max(r, it.box.right);
        b = std::max(b, it.box.bottom);
    }
    // 64-pixel cells, grown when the occupied area is huge so the grid stays about as large
    // as the number of items.
    cell_ = 64;
    const double maxCells = 4.0 * static_cast<double>(items_.size()) + 64;
    while (std::ceil((r - l) / cell_ + 1) * std::ceil((b - t) / cell_ + 1) > maxCells) cell_ *= 2;
    inverseCell_ = 1 / cell_;
    originX_ = l;
    originY_ = t;
    // Floats round to within 2^-24 of their size: four times that leaves room for rounding
    // both sides and the sum with the margin itself.
    span_ = std::max(r - l, b - t) + 1;
    margin_ = std::ldexp(span_, -22);
    nx_ = static_cast<int>(std::floor((r - l) / cell_)) + 1;
    ny_ = static_cast<int>(std::floor((b - t) / cell_)) + 1;

    // Each item's cells, worked out once for the count and the fill below.
    ranges_.resize(items_.size());
    const size_t cells = static_cast<size_t>(nx_) * static_cast<size_t>(ny_);
    cellStart_.assign(cells + 1, 0);
    for (size_t i = 0; i < items_.size(); ++i) {
        const Box& box = items_[i].box;
        CellRange& c = ranges_[i];
        c = {cellOf(box.left, originX_, nx_), cellOf(box.top, originY_, ny_),
             cellOf(box.right, originX_, nx_), cellOf(box.bottom, originY_, ny_)};
        for (int cy = c.y0; cy <= c.y1; ++cy)
            for (int cx = c.x0; cx <= c.x1; ++cx) ++cellStart_[static_cast<size_t>(cy * nx_ + cx)];
    }
    for (size_t c = 1; c < cells; ++c) cellStart_[c] += cellStart_[c - 1];
    cellStart_[cells] = cellStart_[cells - 1];
    // Not emptied first: every slot is written below, and a frame about as busy as the last
    // then costs no clearing of them.
    slots_.resize(static_cast<size_t>(cellStart_[cells]));
    // Filled from the back of each cell (each cell's count, summed, ends as its first slot), so the
    // count needs no second array.
    for (size_t i = items_.size(); i-- > 0;) {
        const CellRange& c = ranges_[i];
        const Rough rough = itemRough(items_[i].box);
        const auto ref = static_cast<std::uint32_t>(i << 2);
        for (int cy = c.y0; cy <= c.y1; ++cy)
            for (int cx = c.x0; cx <= c.x1; ++cx) {
                const std::uint32_t starts =
                    (cx == c.x0 ? kStartsColumn : 0u) | (cy == c.y0 ? kStartsRow : 0u);
                int& at = cellStart_[static_cast<size_t>(cy * nx_ + cx)];
                slots_[static_cast<size_t>(--at)] = {rough, ref | starts, items_[i].kind};
            }
    }
}

}  // namespace tr
