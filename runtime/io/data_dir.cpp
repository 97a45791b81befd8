/*
 * Picks the data folder from the environment; an empty variable counts as unset, and the folder is
 * not created here.
 */
#include "runtime/io/data_dir.h"

#include <cstdlib>

namespace tr {

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/turret-road";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/turret-road";
    return ".";
}

}  // namespace tr
