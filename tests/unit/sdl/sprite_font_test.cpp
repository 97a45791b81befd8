// The sprite font: glyph widths measured from opaque pixels, and text laid out from them.
#include "runtime/sdl/sprite_font.h"

#include <gtest/gtest.h>

namespace tr::sdl {
namespace {

// A sheet of `frames` cells of 5 x 2 pixels with the given opaque columns (sheet x).
std::vector<std::uint8_t> sheet(int frames, std::initializer_list<int> opaqueColumns,
                                std::uint8_t alpha = 255) {
    const int w = frames * 5;
    std::vector<std::uint8_t> a(static_cast<size_t>(w) * 2, 0);
    for (int x : opaqueColumns) a[static_cast<size_t>(w + x)] = alpha;  // second row only
    return a;
}

TEST(GlyphMeasure, WidthRunsFromFirstToLastOpaqueColumn) {
    // Cell 0: columns 1 and 3 (a gap inside counts); cell 1: empty; cell 2: its last column.
    auto spans = measureGlyphs(sheet(3, {1, 3, 14}), 15, 2, 3);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_DOUBLE_EQ(spans[0].left, 1);
    EXPECT_DOUBLE_EQ(spans[0].width, 3);
    EXPECT_DOUBLE_EQ(spans[1].width, 0);
    EXPECT_DOUBLE_EQ(spans[2].left, 4);
    EXPECT_DOUBLE_EQ(spans[2].width, 1);
}

TEST(GlyphMeasure, FaintEdgesBelowTheThresholdDoNotWidenAGlyph) {
    auto faint = measureGlyphs(sheet(1, {0, 4}, 10), 5, 2, 1, 32);
    EXPECT_DOUBLE_EQ(faint[0].width, 0);
}

TEST(GlyphMeasure, ShortAlphaPlaneGivesEmptyGlyphsNotACrash) {
    auto spans = measureGlyphs({}, 10, 2, 2);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_DOUBLE_EQ(spans[0].width, 0);
}

class SpriteTextLayout : public ::testing::Test {
  protected:
    // 'a' two wide starting at column 1, 'b' has no glyph, 'c' one wide at column 4.
    std::vector<GlyphSpan> spans{{1, 2}, {0, 0}, {4, 1}};
    SpriteFontLayout layout(std::string_view s) { return layoutSpriteText(s, spans, 'a', 2, 3); }
};

TEST_F(SpriteTextLayout, GlyphsAdvanceByTheirOwnWidthPlusSpacing) {
    auto l = layout("ac");
    ASSERT_EQ(l.glyphs.size(), 2u);
    EXPECT_EQ(l.glyphs[0].frame, 0);
    EXPECT_DOUBLE_EQ(l.glyphs[0].x, -1);  // the cell moves left so its ink starts at 0
    EXPECT_EQ(l.glyphs[1].frame, 2);
    EXPECT_DOUBLE_EQ(l.glyphs[1].x, 0);  // ink at 2 + 2 spacing = 4
    EXPECT_DOUBLE_EQ(l.width, 5);
}

TEST_F(SpriteTextLayout, SpacesAndCharactersWithoutGlyphsAdvanceWithoutDrawing) {
    for (std::string_view s : {"a c", "abc", "a~c"}) {
        auto l = layout(s);
        ASSERT_EQ(l.glyphs.size(), 2u) << s;
        EXPECT_DOUBLE_EQ(l.glyphs[1].x, 7 - 4) << s;
        EXPECT_DOUBLE_EQ(l.width, 8) << s;
    }
}

TEST_F(SpriteTextLayout, TextWithNothingToDrawHasNoWidth) {
    EXPECT_DOUBLE_EQ(layout("").width, 0);
    EXPECT_DOUBLE_EQ(layout("   ").width, 0);
    EXPECT_TRUE(layout("   ").glyphs.empty());
}

}  // namespace
}  // namespace tr::sdl
