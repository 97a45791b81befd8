// The damage number's font grows with the hit, and a value on a tier edge keeps the smaller one.
#include <gtest/gtest.h>

#include <string>

#include "effects/hit_font.h"

namespace {

struct FontCase {
    double damage;
    const char* font;
};

TEST(HitFont, EachTierAndEachEdge) {
    const FontCase cases[] = {
        // The tiers, from the game's own examples.
        {0, "fnt_hit"},
        {14, "fnt_hit"},
        {16, "fnt_hit2"},
        {81, "fnt_hit6"},
        {149, "fnt_hit6"},
        {700, "fnt_hit10"},
        {2000, "fnt_hit11"},
        // Every edge takes the tier below it.
        {15, "fnt_hit"},
        {30, "fnt_hit2"},
        {50, "fnt_hit3"},
        {80, "fnt_hit4"},
        {150, "fnt_hit6"},
        {250, "fnt_hit7"},
        {600, "fnt_hit8"},
        {1100, "fnt_hit10"},
        // Just past each edge starts the next tier.
        {31, "fnt_hit3"},
        {51, "fnt_hit4"},
        {151, "fnt_hit7"},
        {251, "fnt_hit8"},
        {601, "fnt_hit10"},
        {1101, "fnt_hit11"},
        // Below every tier: the smallest font.
        {-1, "fnt_hit"},
        {-50, "fnt_hit"},
    };
    for (const FontCase& c : cases)
        EXPECT_EQ(std::string(game::hitFontFor(c.damage).name), c.font) << "damage " << c.damage;
}

TEST(HitFont, TheUnusedSizesAreNeverChosen) {
    for (int damage = -5; damage <= 5000; ++damage) {
        const std::string font(game::hitFontFor(damage).name);
        EXPECT_NE(font, "fnt_hit5");
        EXPECT_NE(font, "fnt_hit9");
    }
}

}  // namespace
