// The part of each frame of a strip that holds pixels, and a copy narrowed to it: the narrowed
// copy puts every texel where the whole copy put it, mirrored or not.
#include "runtime/sdl/drawn_bounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace tr::sdl {
namespace {

// A strip of two 6 x 4 frames with the given pixels set (strip x, y).
std::vector<std::uint32_t> strip(std::initializer_list<std::pair<int, int>> set) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    SDL_PixelFormatEnumToMasks(SDL_PIXELFORMAT_RGBA32, &bpp, &r, &g, &b, &a);
    std::vector<std::uint32_t> pixels(12 * 4, r | g | b);  // colour without alpha is empty
    for (auto [x, y] : set) pixels[size_t(y) * 12 + size_t(x)] |= a;
    return pixels;
}

void expectRect(const SDL_Rect& r, int x, int y, int w, int h) {
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.w, w);
    EXPECT_EQ(r.h, h);
}

TEST(DrawnBounds, EachFrameGetsThePartWithPixelsGrownByTheMarginWithinIt) {
    const auto pixels = strip({{2, 1}, {3, 2}, {11, 3}});
    DrawnBounds bounds(6, 4, 2);
    bounds.addRows(0, 2, pixels.data(), 12);  // in two bands, as textures are filled
    bounds.addRows(2, 2, pixels.data() + 24, 12);
    auto cells = bounds.cells(0);
    ASSERT_EQ(cells.size(), 2u);
    expectRect(cells[0], 2, 1, 2, 2);
    expectRect(cells[1], 5, 3, 1, 1);  // the second frame's last pixel, in its own pixels
    cells = bounds.cells(1);
    expectRect(cells[0], 1, 0, 4, 4);
    expectRect(cells[1], 4, 2, 2, 2);  // the margin stops at the frame's edge
}

TEST(DrawnBounds, AnEmptyFrameHasAnEmptyPart) {
    const auto pixels = strip({{1, 1}});
    DrawnBounds bounds(6, 4, 2);
    bounds.addRows(0, 4, pixels.data(), 12);
    EXPECT_EQ(bounds.cells(2)[1].w, 0);
}

TEST(NarrowCopy, TexelsLandWhereTheWholeCopyPutThem) {
    struct Case {
        bool flipX, flipY;
        float x, y;  // where texel (2, 1) of the frame lands, per the whole copy
    };
    // A 10 x 8 frame at (100, 50) drawn at twice its size; its pixels are in (2, 1) to (5, 3).
    const Case cases[] = {
        {false, false, 100 + 2 * 2, 50 + 1 * 2},
        {true, false, 100 + (10 - 3) * 2, 50 + 1 * 2},  // mirrored: the texel's right edge
        {false, true, 100 + 2 * 2, 50 + (8 - 2) * 2},
    };
    for (const Case& c : cases) {
        SDL_Rect src{30, 0, 10, 8};
        SDL_FRect dst{100, 50, 20, 16};
        SDL_FPoint center{6, 4};
        narrowCopy({2, 1, 4, 3}, c.flipX, c.flipY, src, dst, center);
        expectRect(src, 32, 1, 4, 3);
        EXPECT_FLOAT_EQ(dst.w, 8);
        EXPECT_FLOAT_EQ(dst.h, 6);
        // Texel (2, 1) is the narrowed copy's first column and row, or its last when mirrored.
        EXPECT_FLOAT_EQ(c.flipX ? dst.x + dst.w - 2 : dst.x, c.x) << c.flipX << c.flipY;
        EXPECT_FLOAT_EQ(c.flipY ? dst.y + dst.h - 2 : dst.y, c.y) << c.flipX << c.flipY;
        // The turn stays about the same point of the screen.
        EXPECT_FLOAT_EQ(dst.x + center.x, 106);
        EXPECT_FLOAT_EQ(dst.y + center.y, 54);
    }
}

}  // namespace
}  // namespace tr::sdl
