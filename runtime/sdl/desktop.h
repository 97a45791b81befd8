#pragma once
// The desktop game: an SDL2 window, sound and input around the same world as headless.
#include <functional>

#include "runtime/command_line.h"
#include "runtime/world.h"

namespace tr::sdl {

// Runs the game in a window until the player quits; returns the exit code.
int runDesktop(const CommandLine& options, const std::function<void(World&)>& declareGame);

}  // namespace tr::sdl
