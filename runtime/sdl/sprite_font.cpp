/*
 * Measuring scans a sheet's alpha for the opaque columns of each cell, and layout then walks a
 * string with a pen, using those spans to set visible pixels, not cell edges, side by side.
 */
#include "runtime/sdl/sprite_font.h"

namespace tr::sdl {

std::vector<GlyphSpan> measureGlyphs(const std::vector<std::uint8_t>& alpha, int sheetWidth,
                                     int height, int frames, std::uint8_t threshold) {
    std::vector<GlyphSpan> spans(static_cast<size_t>(frames > 0 ? frames : 0));
    // Unusable input still returns one empty span per frame, so callers can index by frame.
    if (frames <= 0 || sheetWidth <= 0 || height <= 0 ||
        alpha.size() < static_cast<size_t>(sheetWidth) * static_cast<size_t>(height))
        return spans;
    // Rounds down: 100 pixels in 3 frames gives cells of 33, and the last column is not read.
    const int cell = sheetWidth / frames;
    for (int f = 0; f < frames; ++f) {
        int first = -1, last = -1;
        for (int cx = 0; cx < cell; ++cx) {
            const int x = f * cell + cx;
            bool opaque = false;
            for (int y = 0; y < height && !opaque; ++y)
                opaque = alpha[static_cast<size_t>(y) * static_cast<size_t>(sheetWidth) +
                               static_cast<size_t>(x)] >= threshold;
            if (!opaque) continue;
            if (first < 0) first = cx;
            last = cx;
        }
        // Opaque columns 3 to 7 give left 3, width 5; clear columns between them count too.
        if (first >= 0) spans[static_cast<size_t>(f)] = {double(first), double(last - first + 1)};
    }
    return spans;
}

SpriteFontLayout layoutSpriteText(std::string_view text, const std::vector<GlyphSpan>& spans,
                                  int firstChar, double spacing, double spaceAdvance) {
    SpriteFontLayout out;
    double pen = 0;
    bool any = false;
    double right = 0;
    for (unsigned char c : text) {
        const int frame = static_cast<int>(c) - firstChar;
        const bool drawable = frame >= 0 && frame < static_cast<int>(spans.size()) &&
                              spans[static_cast<size_t>(frame)].width > 0;
        if (!drawable) {
            // A gap after a glyph already holds the spacing; the space adds its own advance.
            pen += spaceAdvance;
            continue;
        }
        const GlyphSpan& g = spans[static_cast<size_t>(frame)];
        // Puts the first opaque column on the pen: pen 10, left 3 places the cell at 7.
        out.glyphs.push_back({frame, pen - g.left});
        any = true;
        // Taken before spacing is added, so trailing gaps and spaces add no width.
        right = pen + g.width;
        pen += g.width + spacing;
    }
    out.width = any ? right : 0;
    return out;
}

}  // namespace tr::sdl
