// Game-wide values reached by slot are the very values reached by name.
#include <gtest/gtest.h>

#include <utility>

#include "runtime/world/globals.h"

namespace {

// Checks that a slot looked up once by name stays a live handle to that value: writes through
// either route show up in the other, and later declarations disturb neither. Names never declared
// give an invalid slot, and using one ends the program with a message.
TEST(GlobalsSlot, ReachesTheNamedValueBothWays) {
    tr::Globals g;
    g.declare("first", 1);
    g.declare("second", 2);
    const tr::Globals::Slot second = g.slot("second");
    ASSERT_TRUE(second.valid());
    EXPECT_EQ(g.at(second), 2);
    g.at(second) = 7;
    EXPECT_EQ(g.get("second"), 7);
    g["second"] = -3.5;
    EXPECT_EQ(g.at(second), -3.5);
    EXPECT_EQ(g.get("first"), 1);
    // Declarations after it leave it where it was.
    g.declare("third", 3);
    // Declaring an existing name again keeps its current value, so -3.5 survives and 100 is
    // ignored.
    g.declare("second", 100);
    EXPECT_EQ(g.at(second), -3.5);
    EXPECT_EQ(std::as_const(g).at(g.slot("third")), 3);
}

TEST(GlobalsSlot, AnUndeclaredNameHasNoSlot) {
    tr::Globals g;
    g.declare("known");
    EXPECT_FALSE(g.slot("unknown").valid());
    EXPECT_FALSE(g.slot("").valid());
    EXPECT_FALSE(tr::Globals::Slot{}.valid());
    EXPECT_FALSE(g.has("unknown"));
    EXPECT_TRUE(g.has("known"));
}

TEST(GlobalsSlotDeathTest, AnEmptySlotIsRefusedAsAnUndeclaredName) {
    tr::Globals g;
    g.declare("known");
    EXPECT_DEATH(g["unknown"], "undeclared game-wide value 'unknown'");
    // The slot carries no name, so the expected message stops short of quoting one.
    EXPECT_DEATH(g.at(g.slot("unknown")), "undeclared game-wide value");
}

}  // namespace
