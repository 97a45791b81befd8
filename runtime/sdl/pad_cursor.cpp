#include "runtime/sdl/pad_cursor.h"

namespace tr::sdl {

DrawList padCursor(double x, double y) {
    // A light ring and cross on a dark one: it reads on the grass, the road and the panels.
    DrawList out;
    DrawState state;
    Draw d(out, state);
    d.setColor(colors::black);
    d.circle(x, y, 10);
    d.circle(x, y, 8);
    d.rect(x - 6, y - 1.5, x + 6, y + 1.5);
    d.rect(x - 1.5, y - 6, x + 1.5, y + 6);
    d.setColor(colors::white);
    d.circle(x, y, 9);
    d.rect(x - 5, y - 0.5, x + 5, y + 0.5);
    d.rect(x - 0.5, y - 5, x + 0.5, y + 5);
    return out;
}

}  // namespace tr::sdl
