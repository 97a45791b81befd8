#pragma once
// The desktop game: an SDL2 window, sound and input around the same world as headless.
#include <functional>

#include "runtime/command_line.h"
#include "runtime/sdl/bench_sprites.h"
#include "runtime/world/world.h"

namespace tr::sdl {

// What the game hands the window: its declaration, and the looks for --bench-sprites.
struct DesktopGame {
    std::function<void(World&)> declare;
    BenchLooks benchLooks;
};

// Runs the game in a window until the player quits; returns the exit code.
int runDesktop(const CommandLine& options, const DesktopGame& game);

}  // namespace tr::sdl
