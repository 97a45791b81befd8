#pragma once
// What an entity keeps of the space structures that hold a record of it: where each keeps it.
// Only the structure reads or writes its handle; a fresh one holds nothing.
#include <cstdint>
#include <limits>

namespace tr {

// An entity's record in the spatial grid. Fresh again after the grid is cleared.
class GridHandle {
  private:
    friend class SpatialGrid;
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t record_ = kNone;
};

// A seeker's record of whom it met, in the contact memo.
class ContactMemoHandle {
  private:
    friend class ContactMemo;
    std::int32_t slot_ = -1;
};

}  // namespace tr
