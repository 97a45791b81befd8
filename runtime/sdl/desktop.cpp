#include "runtime/sdl/desktop.h"

#include <cstdio>

namespace tr::sdl {

int runDesktop(const CommandLine&, const std::function<void(World&)>&) {
    std::fprintf(stderr, "turret-road: the desktop window is not built yet; use --headless\n");
    return 1;
}

}  // namespace tr::sdl
