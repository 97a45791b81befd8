#include "runtime/sdl/desktop.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/sdl/desktop_loop.h"
#include "runtime/sdl/desktop_session.h"

namespace tr::sdl {

namespace {

constexpr const char* kNoDisplay =
    "turret-road: no display to open a window on; play headless (--headless), in the browser "
    "(scripts/web.sh --serve), or set SDL_VIDEODRIVER to use one anyway\n";

// A window no one sees is wanted only for a picture or when the driver was picked by hand.
bool unseenWindowWanted(const CommandLine& o) {
    return std::getenv("SDL_VIDEODRIVER") || o.frames > 0 || !o.screenshot.empty();
}

// Without X or Wayland SDL would try each in turn (Wayland complains on the way) and then
// settle on its offscreen driver, so the game would run where no one can see it.
bool displayKnownMissing() {
#if defined(__linux__)
    return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

bool unseenDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

int runDesktop(const CommandLine& o, const DesktopGame& game) {
    const Clock clock;
    const bool unseenWanted = unseenWindowWanted(o);
    if (!unseenWanted && displayKnownMissing()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "turret-road: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    if (!unseenWanted && unseenDriver()) {
        std::fputs(kNoDisplay, stderr);
        SDL_Quit();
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
