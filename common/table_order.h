#pragma once
// A compile-time check for tables indexed by an enum: row i names the enum's value i.
#include <cstddef>

namespace game {

template <class Rows, class Row, class Enum>
constexpr bool rowsFollowEnum(const Rows& rows, Enum Row::*field) {
    std::size_t i = 0;
    for (const Row& row : rows)
        if (row.*field != static_cast<Enum>(i++)) return false;
    return true;
}

}  // namespace game
