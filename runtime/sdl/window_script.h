#pragma once
// Runner commands played on the world before play starts, in the window or the page, so a bug
// report or a scene can be set up and then looked at (and played on). Dialogs the script meets
// are answered by the player; dumps go to standard output.
#include <string>

#include "runtime/sdl/input_collector.h"
#include "runtime/world/world.h"

namespace tr {
class Recording;
}

namespace tr::sdl {

// Runs the commands; the pointer stays where they left it until the mouse moves, so what it
// hovers shows. A recording gets the same lines. False (the fault told on standard error) when
// a command is bad.
bool runWindowCommands(World& world, InputCollector& input, const std::string& commands,
                       Recording* recording);
// The same for the commands of a script file.
bool replayWindowScript(World& world, InputCollector& input, const std::string& file,
                        Recording* recording);

}  // namespace tr::sdl
