#include "runtime/script/runner.h"

#include <istream>
#include <ostream>

#include "runtime/field_access.h"

namespace tr {

void Runner::stepFrames(long n) {
    for (long i = 0; i < n && !world_.quitRequested(); ++i) {
        InputFrame in = held_;
        in.leftPressed = pending_.leftPressed;
        in.leftReleased = pending_.leftReleased;
        in.rightPressed = pending_.rightPressed;
        in.rightReleased = pending_.rightReleased;
        in.keysPressed = pending_.keysPressed;
        pending_ = InputFrame{};
        world_.setInput(in);
        world_.step();
    }
}

void Runner::pressButton(Button b, bool down) {
    if (b == Button::Left) {
        (down ? pending_.leftPressed : pending_.leftReleased) = true;
        held_.leftDown = down;
    } else {
        (down ? pending_.rightPressed : pending_.rightReleased) = true;
        held_.rightDown = down;
    }
}

bool Runner::setCommand(const std::string& target, const std::string& value, std::string& error) {
    auto dot = target.find('.');
    if (dot == std::string::npos) {
        if (!world_.globals().has(target)) {
            error = "unknown game-wide value '" + target + "'";
            return false;
        }
        double v;
        if (!parseNumber(value, v)) {
            error = "malformed number '" + value + "'";
            return false;
        }
        world_.globals()[target] = v;
        return true;
    }
    std::string kind = target.substr(0, dot);
    std::string field = target.substr(dot + 1);
    Selector s = world_.kinds().resolve(kind);
    if (!s.valid()) {
        error = "unknown kind or family '" + kind + "'";
        return false;
    }
    auto names = world_.kinds().fieldNames(s);
    bool known = isBuiltinAttribute(field);
    for (const auto& n : names) known = known || n == field;
    if (!known) {
        error = "unknown field '" + field + "' of '" + kind + "'";
        return false;
    }
    // Check the value against every target before writing any, so a bad line changes nothing.
    std::vector<Entity*> targets;
    world_.forEach(s, [&](Entity& e) { targets.push_back(&e); });
    double probe;
    bool numeric = parseNumber(value, probe);
    for (Entity* e : targets) {
        SetResult r = setFieldByName(*e, field, value);
        if (r == SetResult::BadValue && !numeric) {
            error = "malformed number '" + value + "'";
            return false;
        }
    }
    return true;
}

int Runner::run(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    long lineNo = 0;
    while (!quitRequested() && std::getline(in, line)) {
        ++lineNo;
        std::string error;
        if (!execute(line, out, error)) {
            err << "line " << lineNo << ": " << error << '\n';
            world_.profile().flush();
            return 2;
        }
    }
    // The end of the script, like quitting, waits for the profile.
    world_.profile().flush();
    return 0;
}

}  // namespace tr
