#include "runtime/contact_grid.h"

#include <algorithm>
#include <cmath>

namespace tr {

int ContactGrid::cellOf(double v, double origin, int count) const {
    double c = std::floor((v - origin) / cell_);
    // Written so that a box edge that is not a number lands in the first cell.
    if (!(c > 0)) return 0;
    return c < count - 1 ? static_cast<int>(c) : count - 1;
}

void ContactGrid::build(const std::vector<Item>& items_) {
    slots_.clear();
    if (items_.empty()) return;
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
    originX_ = l;
    originY_ = t;
    nx_ = static_cast<int>(std::floor((r - l) / cell_)) + 1;
    ny_ = static_cast<int>(std::floor((b - t) / cell_)) + 1;

    const size_t cells = static_cast<size_t>(nx_) * static_cast<size_t>(ny_);
    cellStart_.assign(cells + 1, 0);
    auto forCells = [&](const Item& it, auto&& f) {
        int x0 = cellOf(it.box.left, originX_, nx_), x1 = cellOf(it.box.right, originX_, nx_);
        int y0 = cellOf(it.box.top, originY_, ny_), y1 = cellOf(it.box.bottom, originY_, ny_);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) f(static_cast<size_t>(cy * nx_ + cx));
    };
    for (const Item& it : items_) forCells(it, [&](size_t c) { ++cellStart_[c + 1]; });
    for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    slots_.resize(static_cast<size_t>(cellStart_[cells]));
    std::vector<int>& fill = fill_;
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < items_.size(); ++i)
        forCells(items_[i], [&](size_t c) {
            slots_[static_cast<size_t>(fill[c]++)] = {items_[i], static_cast<int>(i)};
        });
    seen_.assign(items_.size(), 0);
    stamp_ = 0;
}

}  // namespace tr
