#pragma once
// The one thing an entity keeps of the spatial grid: where the grid keeps its record.
#include <cstdint>
#include <limits>

namespace tr {

// Only the grid reads or writes it. A fresh one holds nothing, as after the grid was cleared.
class GridHandle {
  private:
    friend class SpatialGrid;
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t record_ = kNone;
};

}  // namespace tr
