#include "runtime/sdl/window_script.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "runtime/script/recording.h"
#include "runtime/script/runner.h"
#include "runtime/script/script_file.h"

namespace tr::sdl {

namespace {

// A script in the window records nothing: dialogs are answered by the player.
class WindowScriptHost : public RunnerHost {
  public:
    void queueAnswer(bool) override {}
    std::vector<std::string> takeEvents() override { return {}; }
    // The window's system and device are the command line's.
    void setDevice(Os, DeviceClass) override {}
};

}  // namespace

bool runWindowCommands(World& world, InputCollector& input, const std::string& commands,
                       Recording* recording) {
    WindowScriptHost host;
    Runner runner(world, host);
    std::istringstream in(commands);
    if (runner.run(in, std::cout, std::cerr) != 0) return false;
    const InputFrame& held = runner.held();
    if (held.pointerX >= 0 && held.pointerY >= 0) input.placePointer(held.pointerX, held.pointerY);
    if (recording) {
        recording->write(commands);
        recording->startFrom(held);
    }
    return true;
}

bool replayWindowScript(World& world, InputCollector& input, const std::string& file,
                        Recording* recording) {
    std::ifstream in;
    std::string error;
    if (!openScriptFile(file, in, error)) {
        std::fprintf(stderr, "turret-road: %s\n", error.c_str());
        return false;
    }
    std::string text;
    // A file stream reports a failed read by throwing from its buffer.
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure& e) {
        std::fprintf(stderr, "turret-road: cannot read script '%s': %s\n", file.c_str(),
                     e.code().value() ? e.code().message().c_str() : e.what());
        return false;
    }
    return runWindowCommands(world, input, text, recording);
}

}  // namespace tr::sdl
