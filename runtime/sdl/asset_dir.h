#pragma once
// Where the game's art and sound recipes are read from at run time.
#include <string>

namespace tr::sdl {

// $TURRET_ASSET_DIR when set; else the source tree's assets folder the build was made from
// (TURRET_ASSET_DIR) while it exists, else an `assets` folder beside the executable. Ends without a
// slash.
std::string assetDir();

}  // namespace tr::sdl
