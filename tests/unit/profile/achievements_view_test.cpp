// The achievements screen's block follows the view; the statistics stay where they are.
#include <gtest/gtest.h>

#include "common/game_wide_values.h"
#include "profile/achievements_screen.h"
#include "runtime/world/globals.h"

namespace {

// Draws the screen into a list with the view at its default and again with it moved, then compares
// the two lists op by op. Each run gets fresh globals, all declared as 0, so only the view differs
// between them. Op i of one list is matched with op i of the other, which needs equal lengths and
// texts.
tr::DrawList drawAt(game::profile::ViewOrigin view) {
    tr::Globals g;
    for (const auto& name : game::gameWideValues()) g.declare(name, 0);
    tr::DrawList list;
    tr::DrawState state;
    tr::Draw d(list, state);
    game::profile::drawAchievementsScreen(d, g, view, 0);
    return list;
}

TEST(AchievementsView, TheAchievementBlockMovesWithTheViewAndTheStatisticsDoNot) {
    const tr::DrawList atOrigin = drawAt({});
    const tr::DrawList moved = drawAt({.left = 30, .top = 200});
    ASSERT_EQ(atOrigin.size(), moved.size());
    size_t shifted = 0, fixed = 0;
    for (size_t i = 0; i < atOrigin.size(); ++i) {
        const tr::DrawOp &a = atOrigin[i], &b = moved[i];
        ASSERT_EQ(a.text, b.text);
        // The statistics are the texts left of the achievement column (x < 180).
        if (a.x < 180) {
            EXPECT_EQ(b.x, a.x) << a.text;
            EXPECT_EQ(b.y, a.y) << a.text;
            ++fixed;
        } else {
            EXPECT_EQ(b.x, a.x + 30) << a.text;
            EXPECT_EQ(b.y, a.y + 200) << a.text;
            ++shifted;
        }
    }
    // These totals catch an op missing from both lists, which comparing the two cannot show.
    EXPECT_EQ(shifted, 3u + 11u + 11u) << "title, two headings, eleven lines, eleven stars";
    EXPECT_EQ(fixed, 12u + 9u) << "twelve labels and headings, nine values";
}

}  // namespace
