#pragma once
// The game's command line, shared by the desktop and the headless start.
#include <cstdint>
#include <string>

#include "runtime/types.h"

namespace tr {

struct CommandLine {
    // The largest --frames and --bench-sprites (at 10,000 sprites a frame takes about a second).
    static constexpr int kMaxFrames = 10000000;
    static constexpr int kMaxBenchSprites = 10000;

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
    bool version = false;
    // Desktop only.
    std::string screenshot;  // save the frame after `frames` frames to this file and exit
    std::string record;      // write what is played to this file as a runner script
    int frames = 0;          // run this many frames, one per drawn frame, then exit (0: play)
    bool software = false;   // SDL's software renderer instead of the accelerated one
    bool measure = false;    // print start-up and frame timings on standard error
    int benchSprites = 0;    // add this many moving sprites to the screen (renderer timing)
    int windowWidth = 0;     // window size in window units (0: fit the desktop)
    int windowHeight = 0;
    // A left press and its release at this logical point put into the window's event queue
    // together before the first frame, as a touchpad's tap arrives (tests the window's input).
    bool click = false;
    double clickX = 0, clickY = 0;
};

// Parses argv; false with `error` set on an unknown option or a bad value.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
const char* commandLineUsage();

}  // namespace tr
