/*
 * Picks the folder that art and sound are loaded from. assetDir gathers the environment override,
 * the executable's folder and the configured install path, and findAssetDir tries them in order.
 */
#include "runtime/sdl/asset_dir.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#ifndef TURRET_DATA_FROM_BIN
#define TURRET_DATA_FROM_BIN "../share/games/turret-road"
#endif

namespace tr::sdl {

std::string findAssetDir(const char* overrideDir, const std::string& executableDir,
                         const std::string& installedFromExecutable) {
    if (overrideDir && *overrideDir) return overrideDir;
    std::error_code ec;
    const std::string beside = executableDir + "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside;
    // From /usr/bin/, the default path normalizes to /usr/share/games/turret-road.
    if (!installedFromExecutable.empty()) {
        const std::filesystem::path installed =
            (std::filesystem::path(executableDir) / installedFromExecutable).lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) {
            std::string dir = installed.string();
            while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
            return dir;
        }
    }
    return beside;
}

std::string assetDir() {
    // Stays empty when SDL cannot tell the folder, which makes the candidates relative to the
    // working directory.
    std::string base;
    // SDL's answer follows /proc/self/exe, so a link to the executable still finds its data.
    if (char* dir = SDL_GetBasePath()) {
        base = dir;
        SDL_free(dir);
    }
    return findAssetDir(std::getenv("TURRET_ASSET_DIR"), base, TURRET_DATA_FROM_BIN);
}

}  // namespace tr::sdl
