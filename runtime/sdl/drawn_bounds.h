#pragma once
// The part of each frame of a sprite's strip that holds any pixel at all, found once as its
// texture is made: copying only that part leaves the same pixels for less work (a tree's or a
// turret's empty corners, the clear margins of big art).
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tr::sdl {

class DrawnBounds {
  public:
    // A strip of `cells` frames, each `cellWidth` by `cellHeight` pixels.
    DrawnBounds(int cellWidth, int cellHeight, int cells);
    // Rows of RGBA32 pixels, `width` to a row, starting at `firstRow`.
    void addRows(int firstRow, int rows, const std::uint32_t* pixels, int width);
    // An RGBA32 surface of the whole strip.
    void addSurface(const SDL_Surface* surface);
    // Each frame's part with pixels, grown by `margin` pixels on every side (within the frame),
    // in the frame's own pixels; an empty rectangle for a frame with none.
    std::vector<SDL_Rect> cells(int margin) const;

  private:
    struct Extent {
        int left, top, right, bottom;  // inclusive; left > right while nothing was seen
    };
    int cellWidth_, cellHeight_;
    std::uint32_t alphaMask_ = 0;
    std::vector<Extent> extents_;
};

// The source and destination of a sprite's copy narrowed to the part `drawn` of its frame
// (frame pixels), mirrored as the copy is; `center`, relative to the destination, moves with
// it so a turn stays about the same point.
void narrowCopy(const SDL_Rect& drawn, bool flipX, bool flipY, SDL_Rect& src, SDL_FRect& dst,
                SDL_FPoint& center);

}  // namespace tr::sdl
