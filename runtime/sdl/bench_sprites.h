#pragma once
// Moving, turning, animated sprites added on top of a screen (--bench-sprites N), so the
// renderer's frame time can be measured with a crowded battlefield.
#include <string>
#include <vector>

#include "runtime/world/world.h"

namespace tr::sdl {

// The game's own art for the bench: the sprites the crowd cycles through and the fonts the
// legend shows a line of.
struct BenchLooks {
    std::vector<std::string> sprites;
    std::vector<std::string> fonts;
    std::string centredFont;  // the legend's centred sample
};

// Declares the bench kinds; call before world.start().
void declareBenchSprites(World& world);
// Creates `count` of them spread over the screen, and the legend over them.
void addBenchSprites(World& world, int count, const BenchLooks& looks);

}  // namespace tr::sdl
