#pragma once
// --screenshot: the last drawn frame saved as PNG or BMP, and a line on standard output with
// its size, colour count and draw count, so a script can check the frame without viewing it.
#include <cstddef>
#include <string>

#include "runtime/sdl/desktop_window.h"
#include "runtime/sdl/sdl_renderer.h"

namespace tr::sdl {

// False (reported on standard error) when the file cannot be written.
bool saveScreenshot(DesktopWindow& window, SdlRenderer& renderer, const std::string& file,
                    std::size_t draws);

}  // namespace tr::sdl
