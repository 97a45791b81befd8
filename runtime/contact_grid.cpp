#include "runtime/contact_grid.h"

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
            for (int cx = c.x0; cx <= c.x1; ++cx)
                ++cellStart_[static_cast<size_t>(cy * nx_ + cx) + 1];
    }
    for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    // Not emptied first: every slot is written below, and a frame about as busy as the last
    // then costs no clearing of them.
    slots_.resize(static_cast<size_t>(cellStart_[cells]));
    std::vector<int>& fill = fill_;
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < items_.size(); ++i) {
        const CellRange& c = ranges_[i];
        for (int cy = c.y0; cy <= c.y1; ++cy)
            for (int cx = c.x0; cx <= c.x1; ++cx)
                slots_[static_cast<size_t>(fill[static_cast<size_t>(cy * nx_ + cx)]++)] = {
                    items_[i].box, static_cast<int>(i)};
    }
    seen_.assign(items_.size(), 0);
    stamp_ = 0;
}

}  // namespace tr
