#pragma once
// Where the game's art and sound recipes are read from at run time.
#include <string>

namespace tr::sdl {

// The folder of art and sound recipes for an executable in `executableDir` (ending in a
// slash): `overrideDir` when given and not empty (a folder of art being worked on, without a
// rebuild); else `assets` beside the executable (the build tree, the browser's packed files)
// when it is a folder; else the installed data folder at its place relative to the
// executable's (`installedFromExecutable`, like ../share/games/turret-road) when it is one;
// else `assets` beside the executable, whose absence the loaders then report. Ends without a
// slash.
std::string findAssetDir(const char* overrideDir, const std::string& executableDir,
                         const std::string& installedFromExecutable);

// findAssetDir for this process: $TURRET_ASSET_DIR, the running executable's folder and the
// install layout the build was configured with.
std::string assetDir();

}  // namespace tr::sdl
