#pragma once
// The game in a web page (the browser build, scripts/web.sh): the desktop platform's window,
// renderer, sound, input and dialogs (SDL2 built for WebAssembly) around the same world, in a
// loop that hands control back to the browser after every drawn frame. The page's own pieces
// are in runtime/web/.
#include <functional>

#include "runtime/command_line.h"
#include "runtime/world/world.h"

namespace tr::sdl {

// Runs the game until it quits; returns the exit code. `options` come from the page's address.
int runBrowser(const CommandLine& options, const std::function<void(World&)>& declareGame);

}  // namespace tr::sdl
