#include "runtime/sdl/asset_dir.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace tr::sdl {

std::string assetDir() {
    std::error_code ec;
    // A folder of art being worked on can be tried without a rebuild.
    if (const char* dir = std::getenv("TURRET_ASSET_DIR"); dir && *dir) return dir;
#ifdef TURRET_ASSET_DIR
    if (std::filesystem::is_directory(TURRET_ASSET_DIR, ec)) return TURRET_ASSET_DIR;
#endif
    std::string dir = "assets";
    if (char* base = SDL_GetBasePath()) {
        dir = std::string(base) + "assets";
        SDL_free(base);
    }
    return dir;
}

}  // namespace tr::sdl
