#pragma once
// The game's command line, shared by the desktop and the headless start.
#include <cstdint>
#include <string>

#include "runtime/types.h"

namespace tr {

struct CommandLine {
    bool headless = false;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    Os os = Os::Other;
    DeviceClass device = DeviceClass::Other;
    std::string dataDir;  // empty: the platform's per-user folder
    std::string script;   // headless: commands from this file instead of standard input
    std::string screen;   // open this screen after start-up
    bool fullscreen = false;
    bool help = false;
};

// Parses argv; false with `error` set on an unknown option or a bad value.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
const char* commandLineUsage();

}  // namespace tr
