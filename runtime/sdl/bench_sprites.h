#pragma once
// Moving, turning, animated sprites added on top of a screen (--bench-sprites N), so the
// renderer's frame time can be measured with a crowded battlefield.
#include "runtime/world.h"

namespace tr::sdl {

// Declares the bench kind; call before world.start().
void declareBenchSprites(World& world);
// Creates `count` of them spread over the screen.
void addBenchSprites(World& world, int count);

}  // namespace tr::sdl
