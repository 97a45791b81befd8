#include "runtime/script/recording.h"

#include <ostream>

#include "runtime/io/ini_text.h"
#include "runtime/io/json.h"

namespace tr {

namespace {

// Names that a runner line can carry as one word.
bool oneWord(const std::string& s) {
    return !s.empty() && s.find_first_of(" \t\r\n") == std::string::npos && s[0] != '#';
}

std::string number(double v) {
    std::string s;
    appendJsonNumber(s, v);  // the shortest text that reads back as the same double
    return s;
}

}  // namespace

std::string Recording::setupCommands(const Setup& s) {
    std::string out = "# A recorded session: play it with turret-road --headless --script FILE\n";
    out += "# (and a fresh --data-dir: the profile lines below are written into the profile).\n";
    out += std::string("system ") + toString(s.os) + "\n";
    out += std::string("device ") + toString(s.device) + "\n";
    // Only what the runner's profile command takes: the game reads no other name, and a line
    // the replay refuses would end it.
    for (const auto& [file, k] : s.profile)
        if (oneWord(file) && isPlainIniName(k.section) && isPlainIniName(k.key))
            out += "profile " + file + " " + k.section + " " + k.key + " " + number(k.value) + "\n";
    out += "seed " + std::to_string(s.seed) + "\n";
    out += "restart\n";
    if (!s.screen.empty()) out += "goto " + s.screen + "\n";
    return out;
}

void Recording::write(const std::string& commands) {
    flushSteps();
    out_ << commands;
    if (!commands.empty() && commands.back() != '\n') out_ << '\n';
}

void Recording::flushSteps() {
    if (steps_ > 0) out_ << "step " << steps_ << '\n';
    steps_ = 0;
}

void Recording::frame(const InputFrame& in) {
    std::string cmds;
    if (in.pointerX != held_.pointerX || in.pointerY != held_.pointerY)
        cmds += "pointer " + number(in.pointerX) + " " + number(in.pointerY) + "\n";
    // Both edges in one frame: written so that the button ends as the frame left it.
    auto button = [&](const char* name, bool pressed, bool released, bool down) {
        std::string press = std::string("press ") + name + "\n";
        std::string release = std::string("release ") + name + "\n";
        if (pressed && released)
            cmds += down ? release + press : press + release;
        else if (pressed)
            cmds += press;
        else if (released)
            cmds += release;
    };
    button("left", in.leftPressed, in.leftReleased, in.leftDown);
    button("right", in.rightPressed, in.rightReleased, in.rightDown);
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        if (in.keyPressed(static_cast<Key>(k)))
            cmds += std::string("key ") + toString(static_cast<Key>(k)) + "\n";
    if (in.joystickButton1 != held_.joystickButton1)
        cmds += std::string("joystick ") + (in.joystickButton1 ? "down" : "up") + "\n";
    held_.pointerX = in.pointerX;
    held_.pointerY = in.pointerY;
    if (in.leftPressed || in.leftReleased) held_.leftDown = in.leftDown;
    if (in.rightPressed || in.rightReleased) held_.rightDown = in.rightDown;
    held_.joystickButton1 = in.joystickButton1;
    if (cmds.empty()) {
        ++steps_;
        return;
    }
    flushSteps();
    out_ << cmds;
    steps_ = 1;
}

void Recording::answer(bool yes) {
    // It must be queued before the step that runs this frame.
    if (steps_ > 1) {
        out_ << "step " << steps_ - 1 << '\n';
        steps_ = 1;
    }
    out_ << "answer " << (yes ? "yes" : "no") << '\n';
}

bool Recording::finish(const std::string& hash) {
    flushSteps();
    out_ << "# state " << hash << '\n';
    out_.flush();
    return out_.good();
}

}  // namespace tr
