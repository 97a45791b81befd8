#pragma once
// The headless command runner: reads commands line by line, runs frames only when told to,
// and prints dumps as JSON lines.
#include <iosfwd>
#include <string>
#include <vector>

#include "runtime/world.h"

namespace tr {

// What the runner needs from the platform besides the world: somewhere to queue dialog answers
// and the events to report in a dump. The recording platform is one; the windowed game, which
// can replay a script before play, uses one that records nothing.
class RunnerHost {
  public:
    virtual ~RunnerHost() = default;
    virtual void queueAnswer(bool yes) = 0;
    virtual std::vector<std::string> takeEvents() = 0;
};

class Runner {
  public:
    Runner(World& world, RunnerHost& host) : world_(world), host_(host) {}
    // Runs every command of `in`; returns the exit code (0, or 2 at the first bad command).
    int run(std::istream& in, std::ostream& out, std::ostream& err);
    // Runs one line; false with `error` set when the line is bad (nothing was done for it).
    bool execute(const std::string& line, std::ostream& out, std::string& error);
    bool quitRequested() const { return quit_ || world_.quitRequested(); }

  private:
    void stepFrames(long n);
    bool setCommand(const std::string& target, const std::string& value, std::string& error);

    World& world_;
    RunnerHost& host_;
    InputFrame held_;     // pointer, held buttons and joystick, kept between frames
    InputFrame pending_;  // edges and key presses for the next frame that runs
    bool quit_ = false;
};

}  // namespace tr
