/*
 * Finds, for each frame of a strip laid out side by side, the smallest rectangle around its pixels
 * with any alpha, and narrows a copy to that rectangle. Rows reach addRows in any order, straight
 * from a caller or one by one from addSurface, and widen the extent kept per frame. Once all rows
 * are in, cells turns the extents into rectangles, which narrowCopy can then apply to a draw.
 */
#include "runtime/sdl/drawn_bounds.h"

#include <algorithm>
#include <climits>

namespace tr::sdl {

// Each extent starts inside out, so the first pixel seen sets all four sides through min and max,
// and left > right keeps marking a frame without pixels.
DrawnBounds::DrawnBounds(int cellWidth, int cellHeight, int cells)
    : cellWidth_(std::max(1, cellWidth)),
      cellHeight_(cellHeight),
      extents_(static_cast<size_t>(std::max(1, cells)), Extent{INT_MAX, INT_MAX, -1, -1}) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    // The alpha byte's place in a 32-bit value depends on the machine's byte order, so SDL is
    // asked for the mask.
    SDL_PixelFormatEnumToMasks(SDL_PIXELFORMAT_RGBA32, &bpp, &r, &g, &b, &a);
    alphaMask_ = a;
}

void DrawnBounds::addRows(int firstRow, int rows, const std::uint32_t* pixels, int width) {
    const int cells = static_cast<int>(extents_.size());
    for (int row = 0; row < rows; ++row) {
        const std::uint32_t* line = pixels + static_cast<size_t>(row) * size_t(width);
        const int y = firstRow + row;
        for (int cell = 0; cell < cells; ++cell) {
            const int start = cell * cellWidth_, end = std::min(width, start + cellWidth_);
            int first = start;
            while (first < end && !(line[first] & alphaMask_)) ++first;
            if (first == end) continue;
            // The scan from the right needs no bounds test: it stops at `first` at the latest,
            // which is known to have alpha.
            int last = end - 1;
            while (!(line[last] & alphaMask_)) --last;
            Extent& e = extents_[static_cast<size_t>(cell)];
            e.left = std::min(e.left, first - start);
            e.right = std::max(e.right, last - start);
            e.top = std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
        }
    }
}

void DrawnBounds::addSurface(const SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return;
    // A surface's rows may be padded, so each is found through the pitch and passed on alone.
    for (int y = 0; y < surface->h; ++y)
        addRows(y, 1,
                reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) +
                                                       y * surface->pitch),
                surface->w);
}

std::vector<SDL_Rect> DrawnBounds::cells(int margin) const {
    std::vector<SDL_Rect> out;
    out.reserve(extents_.size());
    for (const Extent& e : extents_) {
        if (e.left > e.right) {
            out.push_back({0, 0, 0, 0});
            continue;
        }
        // With frames 40 wide, margin 2 and an extent of 1 to 38, left becomes 0 and right 39, a
        // width of 40.
        const int left = std::max(0, e.left - margin), top = std::max(0, e.top - margin);
        const int right = std::min(cellWidth_ - 1, e.right + margin);
        const int bottom = std::min(cellHeight_ - 1, e.bottom + margin);
        out.push_back({left, top, right - left + 1, bottom - top + 1});
    }
    return out;
}

void narrowCopy(const SDL_Rect& drawn, bool flipX, bool flipY, SDL_Rect& src, SDL_FRect& dst,
                SDL_FPoint& center) {
    // The scale must be taken before src and dst are overwritten below.
    const float perX = dst.w / static_cast<float>(src.w), perY = dst.h / static_cast<float>(src.h);
    // A mirrored copy shows the frame's right (or bottom) edge at the destination's left.
    const int fromLeft = flipX ? src.w - drawn.x - drawn.w : drawn.x;
    // For a frame 40 high with drawn.y 5 and drawn.h 10, a flipped copy starts 40 - 5 - 10 = 25
    // pixels down.
    const int fromTop = flipY ? src.h - drawn.y - drawn.h : drawn.y;
    const float dx = static_cast<float>(fromLeft) * perX, dy = static_cast<float>(fromTop) * perY;
    src = {src.x + drawn.x, src.y + drawn.y, drawn.w, drawn.h};
    dst = {dst.x + dx, dst.y + dy, static_cast<float>(drawn.w) * perX,
           static_cast<float>(drawn.h) * perY};
    // dst moved by dx and dy, so taking them off the centre leaves its place on the screen
    // unchanged.
    center = {center.x - dx, center.y - dy};
}

}  // namespace tr::sdl
