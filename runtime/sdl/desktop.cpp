#include "runtime/sdl/desktop.h"

#include <SDL.h>

#include <cstdio>

#include "runtime/sdl/desktop_loop.h"
#include "runtime/sdl/desktop_session.h"

namespace tr::sdl {

int runDesktop(const CommandLine& o, const DesktopGame& game) {
    const Clock clock;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "turret-road: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int exitCode = 0;
    {
        // Closed before SDL itself: the window, renderer and sound are SDL's to release.
        DesktopSession session;
        exitCode = session.start(o, game, clock);
        if (exitCode == 0) exitCode = runLoop(session, o, clock);
    }
    SDL_Quit();
    return exitCode;
}

}  // namespace tr::sdl
