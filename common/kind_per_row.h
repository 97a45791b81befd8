#pragma once
// Declaring one kind per row of a table, each entity built from its own row.
#include <memory>
#include <ranges>

#include "runtime/world/world.h"

namespace game {

// Declares the kind `row.*name` for every row, with the setup `setup(row)` gives; the rows must
// outlive the world, as the tables of the game do.
template <class EntityT, class Rows, class Row, class Setup>
void defineKindPerRow(tr::World& world, const Rows& rows, const char* Row::*name, Setup setup) {
    for (const Row& row : rows)
        world.defineKind<EntityT>(row.*name, setup(row),
                                  [&row] { return std::make_unique<EntityT>(row); });
}

// The same for rows whose kind name is their `kind`.
template <class EntityT, class Rows, class Setup>
void defineKindPerRow(tr::World& world, const Rows& rows, Setup setup) {
    using Row = std::ranges::range_value_t<const Rows&>;
    defineKindPerRow<EntityT>(world, rows, &Row::kind, setup);
}

}  // namespace game
