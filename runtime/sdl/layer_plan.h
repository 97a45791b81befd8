#pragma once
// Which leading part of a frame's draw list is kept drawn in a layer of its own: the run of
// operations the frame shares with the frame before (the battlefield's ground, its trees and
// rocks), once it covers at least the screen's area, so copying the layer costs no more than
// drawing it. The layer is drawn again only when an operation it holds changes, or when a
// longer shared run has lasted a while. Pure bookkeeping, so it is tested without a window.
#include <cstddef>

#include "runtime/draw/draw.h"

namespace tr::sdl {

// The frame of a sprite's strip that an operation shows (its frame number, wrapped).
int spriteCell(const DrawOp& op, int frames);
// Whether two operations put the same pixels on the screen (a sprite's frame counts as the
// cell it shows).
bool drawsTheSame(const DrawOp& a, const DrawOp& b);

class LayerPlan {
  public:
    struct Use {
        size_t held = 0;      // leading operations drawn from the layer; 0: no layer
        bool redraw = false;  // the layer must first be drawn again with them
    };
    // Frames a longer shared run must last before the layer is drawn again to hold it.
    static constexpr int kGrowAfter = 30;

    // What to do for this frame.
    Use next(const DrawList& frame);
    // The layer's pixels are lost (a new output size, render targets reset).
    void forget() { held_.clear(); }
    size_t held() const { return held_.size(); }

  private:
    DrawList previous_;
    DrawList held_;
    int longerFor_ = 0;  // frames the shared run has been longer than the held one
};

}  // namespace tr::sdl
