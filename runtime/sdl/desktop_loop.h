#pragma once
// The windowed game's main loop: events, fixed-step game frames, drawing, and the wait for
// the next frame, until the player quits or --frames is done.
#include "runtime/sdl/desktop_session.h"

namespace tr::sdl {

// Returns the exit code.
int runLoop(DesktopSession& session, const CommandLine& options, const Clock& clock);

}  // namespace tr::sdl
