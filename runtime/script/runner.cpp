#include "runtime/headless/runner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "runtime/field_access.h"
#include "runtime/headless/dump.h"

namespace tr {

namespace {

std::vector<std::string> tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

bool parseCount(const std::string& s, long& out) {
    double d;
    if (!parseNumber(s, d) || d < 0 || d != std::floor(d) || d > 1e9) return false;
    out = static_cast<long>(d);
    return true;
}

bool parseButton(const std::string& s, Button& b) {
    if (s == "left")
        b = Button::Left;
    else if (s == "right")
        b = Button::Right;
    else
        return false;
    return true;
}

}  // namespace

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

bool Runner::execute(const std::string& line, std::ostream& out, std::string& error) {
    auto t = tokens(line);
    if (t.empty() || t[0][0] == '#') return true;
    const std::string& cmd = t[0];
    auto args = [&](size_t lo, size_t hi) {
        if (t.size() - 1 < lo || t.size() - 1 > hi) {
            error = "wrong number of arguments for '" + cmd + "'";
            return false;
        }
        return true;
    };
    auto number = [&](const std::string& s, double& v) {
        if (parseNumber(s, v)) return true;
        error = "malformed number '" + s + "'";
        return false;
    };

    if (cmd == "step") {
        if (!args(0, 1)) return false;
        long n = 1;
        if (t.size() == 2 && !parseCount(t[1], n)) {
            error = "malformed frame count '" + t[1] + "'";
            return false;
        }
        stepFrames(n);
    } else if (cmd == "pointer") {
        if (t.size() >= 2 && t[1][0] == '@') {
            if (!args(1, 3) || t.size() == 3) {
                if (error.empty()) error = "pointer @KIND takes both offsets or none";
                return false;
            }
            std::string kind = t[1].substr(1);
            Selector s = world_.kinds().resolve(kind);
            if (!s.valid()) {
                error = "unknown kind or family '" + kind + "'";
                return false;
            }
            double dx = 0, dy = 0;
            if (t.size() == 4 && (!number(t[2], dx) || !number(t[3], dy))) return false;
            Entity* e = world_.first(s);
            if (!e) {
                error = "no entity of '" + kind + "' exists";
                return false;
            }
            Box b = e->box();
            held_.pointerX = (e->hasBox() ? b.centerX() : e->x()) + dx;
            held_.pointerY = (e->hasBox() ? b.centerY() : e->y()) + dy;
        } else {
            if (!args(2, 2)) return false;
            double x, y;
            if (!number(t[1], x) || !number(t[2], y)) return false;
            held_.pointerX = x;
            held_.pointerY = y;
        }
    } else if (cmd == "press" || cmd == "release") {
        if (!args(1, 1)) return false;
        Button b;
        if (!parseButton(t[1], b)) {
            error = "unknown button '" + t[1] + "'";
            return false;
        }
        bool down = cmd == "press";
        if (b == Button::Left) {
            (down ? pending_.leftPressed : pending_.leftReleased) = true;
            held_.leftDown = down;
        } else {
            (down ? pending_.rightPressed : pending_.rightReleased) = true;
            held_.rightDown = down;
        }
    } else if (cmd == "click") {
        if (!args(0, 1)) return false;
        std::string b = t.size() == 2 ? t[1] : "left";
        Button button;
        if (!parseButton(b, button)) {
            error = "unknown button '" + b + "'";
            return false;
        }
        std::string ignored;
        execute("press " + b, out, ignored);
        stepFrames(1);
        execute("release " + b, out, ignored);
        stepFrames(1);
    } else if (cmd == "key") {
        if (!args(1, 1)) return false;
        Key k;
        if (!parseKey(t[1], k)) {
            error = "unknown key '" + t[1] + "'";
            return false;
        }
        pending_.keysPressed.set(static_cast<size_t>(k));
    } else if (cmd == "joystick") {
        if (!args(1, 1)) return false;
        if (t[1] != "down" && t[1] != "up") {
            error = "joystick takes down or up";
            return false;
        }
        held_.joystickButton1 = t[1] == "down";
    } else if (cmd == "answer") {
        if (!args(1, 1)) return false;
        if (t[1] != "yes" && t[1] != "no") {
            error = "answer takes yes or no";
            return false;
        }
        host_.queueAnswer(t[1] == "yes");
    } else if (cmd == "goto") {
        if (!args(1, 1)) return false;
        if (!world_.hasScreen(t[1])) {
            error = "unknown screen '" + t[1] + "'";
            return false;
        }
        world_.gotoScreen(t[1]);
    } else if (cmd == "create") {
        if (!args(3, 3)) return false;
        Selector s = world_.kinds().resolve(t[1]);
        if (s.kind < 0) {
            error = "unknown kind '" + t[1] + "'";
            return false;
        }
        double x, y;
        if (!number(t[2], x) || !number(t[3], y)) return false;
        world_.create(s.kind, x, y);
    } else if (cmd == "set") {
        if (t.size() < 3) {
            error = "set takes a name and a value";
            return false;
        }
        // A text value may hold spaces: everything after the name is the value.
        size_t pos = line.find_first_not_of(" \t");
        pos = line.find_first_not_of(" \t", pos + cmd.size());
        pos = line.find_first_not_of(" \t", pos + t[1].size());
        size_t end = line.find_last_not_of(" \t\r");
        std::string value = line.substr(pos, end - pos + 1);
        if (!setCommand(t[1], value, error)) return false;
    } else if (cmd == "seed") {
        if (!args(1, 1)) return false;
        double s;
        if (!number(t[1], s) || s < 0 || s != std::floor(s)) {
            if (error.empty()) error = "malformed seed '" + t[1] + "'";
            return false;
        }
        world_.random().reseed(static_cast<std::uint64_t>(s));
    } else if (cmd == "dump") {
        if (!args(0, 0)) return false;
        out << dumpWorld(world_, host_.takeEvents()) << '\n';
        out.flush();
    } else if (cmd == "quit") {
        if (!args(0, 0)) return false;
        quit_ = true;
    } else {
        error = "unknown command '" + cmd + "'";
        return false;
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
            return 2;
        }
    }
    return 0;
}

}  // namespace tr
