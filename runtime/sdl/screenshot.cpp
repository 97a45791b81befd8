/*
 * Has the renderer save the file and count its colours, then prints the result; the size printed
 * is the renderer's output in pixels, and the draw count is passed through unchanged.
 */
#include "runtime/sdl/screenshot.h"

#include <cstdio>

namespace tr::sdl {

bool saveScreenshot(DesktopWindow& window, SdlRenderer& renderer, const std::string& file,
                    std::size_t draws) {
    int colours = 0;
    if (!renderer.screenshot(file, colours)) {
        std::fprintf(stderr, "turret-road: cannot save %s: %s\n", file.c_str(), SDL_GetError());
        return false;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window.renderer(), &w, &h);
    std::printf("screenshot %s %dx%d colours %d draws %zu\n", file.c_str(), w, h, colours, draws);
    return true;
}

}  // namespace tr::sdl
