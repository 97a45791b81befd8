#pragma once
// The pointer a gamepad moves, drawn over the frame while the pad is in use (the system's
// cursor stays where the mouse left it).
#include "runtime/draw/draw.h"

namespace tr::sdl {

DrawList padCursor(double x, double y);

}  // namespace tr::sdl
