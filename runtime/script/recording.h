#pragma once
// A recording of a session as a runner script: the set-up that puts a fresh game where the
// session starts (device, profile, seed, a restart so start-up runs again on them, the screen),
// then every frame's input as runner commands, frames without a change of input run together
// as one `step N`, and at the end a comment `# state HASH` with the state hash (state_hash.h).
// Played by `--headless --script`, it ends with the same hash, so a bug report is one file.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "runtime/io/platform.h"
#include "runtime/world/input.h"

namespace tr {

class Recording {
  public:
    struct Setup {
        std::uint64_t seed = 1;
        Os os = Os::Other;
        DeviceClass device = DeviceClass::Other;
        // The profile's numbers, file by file, written as they stand.
        std::vector<std::pair<std::string, IniNumber>> profile;
        std::string screen;  // opened after the restart, if not empty
    };
    // The set-up as commands. The recorded session runs them too before its first frame, so
    // both start from the same state.
    static std::string setupCommands(const Setup& setup);

    explicit Recording(std::ostream& out) : out_(out) {}
    // Lines written as they stand (the set-up, a script the session ran before play).
    void write(const std::string& commands);
    // What the commands written so far left held: the pointer, buttons and joystick.
    void startFrom(const InputFrame& held) { held_ = held; }
    // The input of the frame about to run.
    void frame(const InputFrame& in);
    // The answer given to a question during the frame that is running.
    void answer(bool yes);
    // Ends the script with the state hash of the session as it ends; false when any of the
    // recording could not be written (a full disk shows only here, as the buffer goes out).
    bool finish(const std::string& hash);

  private:
    void flushSteps();
    std::ostream& out_;
    InputFrame held_;
    long steps_ = 0;  // frames recorded but not yet written as a `step`
};

}  // namespace tr
