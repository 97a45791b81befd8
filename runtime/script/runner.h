#pragma once
// The command script: reads commands line by line, runs frames only when told to, and prints
// dumps as JSON lines. The headless game runs on it, and the window replays one before play.
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "runtime/world/world.h"

namespace tr {

// What the runner needs from the platform besides the world: somewhere to queue dialog answers
// and the events to report in a dump. The recording platform is one; the windowed game, which
// can replay a script before play, uses one that records nothing.
class RunnerHost {
  public:
    virtual ~RunnerHost() = default;
    virtual void queueAnswer(bool yes) = 0;
    virtual std::vector<std::string> takeEvents() = 0;
    // How many events were let go since the last dump, to keep a long run's memory bounded.
    virtual std::uint64_t takeDroppedEvents() { return 0; }
    // What the device queries answer from now on (a recording says what it was made on).
    virtual void setDevice(Os os, DeviceClass device) = 0;
};

class Runner {
  public:
    // Lines past this length are refused: no command needs one, and a file that is not a
    // script (or has no line ends) must not be read into memory whole.
    static constexpr size_t kMaxLineBytes = 64 * 1024;

    Runner(World& world, RunnerHost& host)
        : world_(world),
          host_(host),
          os_(world.device().os()),
          device_(world.device().deviceClass()) {}
    // Runs every command of `in`; returns the exit code (0, or 2 at the first bad command).
    // A step that runs longer than the progress interval reports its progress on `err`.
    int run(std::istream& in, std::ostream& out, std::ostream& err);
    void setProgressInterval(std::chrono::steady_clock::duration d) { progressEvery_ = d; }
    // Runs one line; false with `error` set when the line is bad (nothing was done for it).
    bool execute(const std::string& line, std::ostream& out, std::string& error);
    bool quitRequested() const { return quit_ || world_.quitRequested(); }
    // The pointer, held buttons and joystick as the commands so far have left them.
    const InputFrame& held() const { return held_; }

    // One command line being run: its words (the command first), the whole line, and where
    // its output and its fault go.
    struct Call {
        const std::vector<std::string>& words;
        const std::string& line;
        std::ostream& out;
        std::string& error;
        const std::string& arg(size_t i) const { return words[i]; }
        size_t argCount() const { return words.size() - 1; }
        bool fail(std::string message) {
            error = std::move(message);
            return false;
        }
    };

  private:
    struct Command;
    static const Command* findCommand(const std::string& name);

    void stepFrames(long n);
    void pressButton(Button b, bool down);
    bool setCommand(const std::string& target, const std::string& value, std::string& error);

    bool step(Call& c);
    bool pointer(Call& c);
    bool press(Call& c);
    bool release(Call& c);
    bool click(Call& c);
    bool key(Call& c);
    bool joystick(Call& c);
    bool answer(Call& c);
    bool gotoScreen(Call& c);
    bool create(Call& c);
    bool set(Call& c);
    bool seed(Call& c);
    bool restart(Call& c);
    bool system(Call& c);
    bool device(Call& c);
    bool profile(Call& c);
    bool dump(Call& c);
    bool quit(Call& c);

    World& world_;
    RunnerHost& host_;
    std::ostream* progress_ = nullptr;  // where a long step reports, while run() runs
    std::chrono::steady_clock::duration progressEvery_ = std::chrono::seconds(3);
    InputFrame held_;     // pointer, held buttons and joystick, kept between frames
    InputFrame pending_;  // edges and key presses for the next frame that runs
    // What `system` and `device` last said (at first, what the device answered); each sets
    // both answers.
    Os os_;
    DeviceClass device_;
    bool quit_ = false;
};

}  // namespace tr
