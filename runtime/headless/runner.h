#pragma once
// The headless command runner: reads commands line by line, runs frames only when told to,
// and prints dumps as JSON lines.
#include <iosfwd>
#include <string>

#include "runtime/headless/recording_platform.h"
#include "runtime/world.h"

namespace tr {

class Runner {
  public:
    Runner(World& world, RecordingPlatform& platform) : world_(world), platform_(platform) {}
    // Runs every command of `in`; returns the exit code (0, or 2 at the first bad command).
    int run(std::istream& in, std::ostream& out, std::ostream& err);
    // Runs one line; false with `error` set when the line is bad (nothing was done for it).
    bool execute(const std::string& line, std::ostream& out, std::string& error);
    bool quitRequested() const { return quit_ || world_.quitRequested(); }

  private:
    void stepFrames(long n);
    bool setCommand(const std::string& target, const std::string& value, std::string& error);

    World& world_;
    RecordingPlatform& platform_;
    InputFrame held_;     // pointer, held buttons and joystick, kept between frames
    InputFrame pending_;  // edges and key presses for the next frame that runs
    bool quit_ = false;
};

}  // namespace tr
