/*
 * A single flag, set by a caught press and cleared by its release, decides whether the left button
 * is wiped from the frame's input.
 */
#include "aids/press_catcher.h"

namespace aids {

bool PressCatcher::catchPress(tr::InputFrame& in, const tr::Box& area, bool active) {
    bool caught = false;
    if (!holding_ && active && in.leftPressed && area.contains(in.pointerX, in.pointerY)) {
        caught = true;
        holding_ = true;
    }
    if (!holding_) return false;
    in.leftPressed = false;
    in.leftDown = false;
    // Also reached in the catching frame, so a press and release within one frame leave nothing
    // held.
    if (in.leftReleased) {
        in.leftReleased = false;
        holding_ = false;
    }
    return caught;
}

}  // namespace aids
