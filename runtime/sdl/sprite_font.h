#pragma once
// The sprite font's metrics and layout: glyphs are the frames of one glyph sheet, each
// advancing by the width of its opaque pixels. Pure, so it is tested on hand-made sheets.
#include <cstdint>
#include <string_view>
#include <vector>

namespace tr::sdl {

// The opaque columns of one glyph cell, in the sheet's pixels; width 0 is an empty glyph.
struct GlyphSpan {
    double left = 0;
    double width = 0;
};

// Measures every cell of a sheet of `frames` cells side by side, from its alpha plane
// (one byte per pixel, rows of `sheetWidth`). A column counts when any pixel in it is at least
// `threshold` opaque.
std::vector<GlyphSpan> measureGlyphs(const std::vector<std::uint8_t>& alpha, int sheetWidth,
                                     int height, int frames, std::uint8_t threshold = 32);

// One glyph placed by the layout: which frame, and where its cell's left edge goes.
struct PlacedGlyph {
    int frame = 0;
    double x = 0;
};

struct SpriteFontLayout {
    std::vector<PlacedGlyph> glyphs;
    double width = 0;  // from the first glyph's left edge to the last one's right edge
};

// Lays out text left to right from x = 0. `spans` are in the units the layout is wanted in;
// `firstChar` is the character of frame 0. A space, or a character without a glyph, advances
// by `spaceAdvance` and draws nothing.
SpriteFontLayout layoutSpriteText(std::string_view text, const std::vector<GlyphSpan>& spans,
                                  int firstChar, double spacing, double spaceAdvance);

}  // namespace tr::sdl
