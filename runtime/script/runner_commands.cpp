// Every command of the script: one row of the table and one function each, and the dispatch
// from a line to its row.
#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>

#include "runtime/io/ini_text.h"
#include "runtime/number_text.h"
#include "runtime/script/dump.h"
#include "runtime/script/runner.h"

namespace tr {

// One row of the command table. The counts exclude the command word itself, and a row that leaves
// them out accepts no arguments. execute checks them before calling run, so a handler can read its
// required arguments without checking again.
struct Runner::Command {
    const char* name;
    size_t minArgs = 0;
    size_t maxArgs = 0;
    bool (Runner::*run)(Call&) = nullptr;
    // Said instead of the usual "wrong number of arguments" where the command's form needs it.
    const char* arityError = nullptr;
};

namespace {

// Splits on runs of whitespace, so no word is empty and a blank line gives no words; execute and
// pointer rely on this when they look at a word's first character.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

constexpr size_t kAnyCount = std::numeric_limits<size_t>::max();

// Accepts whole numbers from 0 to 1e9 and otherwise leaves out alone. A fraction fails the floor
// comparison (2.5 against 2), and the upper limit keeps the cast within a 32-bit long.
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

// Reports the bad number through c.fail, so a caller that gets false just returns false itself.
bool number(Runner::Call& c, const std::string& s, double& v) {
    if (parseNumber(s, v)) return true;
    return c.fail("malformed number '" + s + "'");
}

}  // namespace

// Matching is exact and case-sensitive. The table is static, so the returned pointer stays valid
// after the call; null means no such command.
const Runner::Command* Runner::findCommand(const std::string& name) {
    // `pointer` checks its own count: the plain form takes two numbers, the @KIND form one to
    // three words.
    static const Command kCommands[] = {
        {.name = "step", .maxArgs = 1, .run = &Runner::step},
        {.name = "pointer", .minArgs = 0, .maxArgs = kAnyCount, .run = &Runner::pointer},
        {.name = "press", .minArgs = 1, .maxArgs = 1, .run = &Runner::press},
        {.name = "release", .minArgs = 1, .maxArgs = 1, .run = &Runner::release},
        {.name = "click", .maxArgs = 1, .run = &Runner::click},
        {.name = "key", .minArgs = 1, .maxArgs = 1, .run = &Runner::key},
        {.name = "joystick", .minArgs = 1, .maxArgs = 1, .run = &Runner::joystick},
        {.name = "answer", .minArgs = 1, .maxArgs = 1, .run = &Runner::answer},
        {.name = "goto", .minArgs = 1, .maxArgs = 1, .run = &Runner::gotoScreen},
        {.name = "create", .minArgs = 3, .maxArgs = 3, .run = &Runner::create},
        {.name = "set",
         .minArgs = 2,
         .maxArgs = kAnyCount,
         .run = &Runner::set,
         .arityError = "set takes a name and a value"},
        {.name = "seed", .minArgs = 1, .maxArgs = 1, .run = &Runner::seed},
        {.name = "restart", .run = &Runner::restart},
        {.name = "system", .minArgs = 1, .maxArgs = 1, .run = &Runner::system},
        {.name = "device", .minArgs = 1, .maxArgs = 1, .run = &Runner::device},
        {.name = "profile", .minArgs = 4, .maxArgs = 4, .run = &Runner::profile},
        {.name = "dump", .run = &Runner::dump},
        {.name = "quit", .run = &Runner::quit},
    };
    for (const Command& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

bool Runner::execute(const std::string& line, std::ostream& out, std::string& error) {
    const std::vector<std::string> t = words(line);
    // Blank and comment lines count as success. The mark is looked for only at the start of the
    // first word, so "step 5 # wait" has three arguments and is refused.
    if (t.empty() || t[0][0] == '#') return true;
    const Command* command = findCommand(t[0]);
    if (!command) {
        error = "unknown command '" + t[0] + "'";
        return false;
    }
    Call call{t, line, out, error};
    if (call.argCount() < command->minArgs || call.argCount() > command->maxArgs)
        return call.fail(command->arityError ? command->arityError
                                             : "wrong number of arguments for '" + t[0] + "'");
    return (this->*command->run)(call);
}

bool Runner::step(Call& c) {
    long n = 1;
    if (c.argCount() == 1 && !parseCount(c.arg(1), n))
        return c.fail("malformed frame count '" + c.arg(1) + "'");
    stepFrames(n);
    return true;
}

// Holds the pointer at two coordinates, or at an entity's centre plus offsets. held_ is written
// only after everything has parsed and resolved, so a refused line leaves the pointer where it
// was.
bool Runner::pointer(Call& c) {
    const std::string wrongCount = "wrong number of arguments for 'pointer'";
    if (c.argCount() >= 1 && c.arg(1)[0] == '@') {
        if (c.argCount() > 3) return c.fail(wrongCount);
        if (c.argCount() == 2) return c.fail("pointer @KIND takes both offsets or none");
        std::string kind = c.arg(1).substr(1);
        Selector s = world_.kinds().resolve(kind);
        if (!s.valid()) return c.fail("unknown kind or family '" + kind + "'");
        double dx = 0, dy = 0;
        if (c.argCount() == 3 && (!number(c, c.arg(2), dx) || !number(c, c.arg(3), dy)))
            return false;
        Entity* e = world_.first(s);
        if (!e) return c.fail("no entity of '" + kind + "' exists");
        // With a box centred on (100, 40), offsets 10 and -5 put the pointer at (110, 35). An
        // entity without a box uses its own position. This is worked out once, so the pointer does
        // not follow the entity afterwards.
        Box b = e->box();
        held_.pointerX = (e->hasBox() ? b.centerX() : e->x()) + dx;
        held_.pointerY = (e->hasBox() ? b.centerY() : e->y()) + dy;
        return true;
    }
    if (c.argCount() != 2) return c.fail(wrongCount);
    double x, y;
    if (!number(c, c.arg(1), x) || !number(c, c.arg(2), y)) return false;
    held_.pointerX = x;
    held_.pointerY = y;
    return true;
}

bool Runner::press(Call& c) {
    Button b;
    if (!parseButton(c.arg(1), b)) return c.fail("unknown button '" + c.arg(1) + "'");
    pressButton(b, true);
    return true;
}

bool Runner::release(Call& c) {
    Button b;
    if (!parseButton(c.arg(1), b)) return c.fail("unknown button '" + c.arg(1) + "'");
    pressButton(b, false);
    return true;
}

bool Runner::click(Call& c) {
    const std::string name = c.argCount() == 1 ? c.arg(1) : "left";
    Button b;
    if (!parseButton(name, b)) return c.fail("unknown button '" + name + "'");
    // One frame runs with the button down and another after its release, so the press and the
    // release fall in separate frames and the click is over before the next command.
    pressButton(b, true);
    stepFrames(1);
    pressButton(b, false);
    stepFrames(1);
    return true;
}

bool Runner::key(Call& c) {
    Key k;
    if (!parseKey(c.arg(1), k)) return c.fail("unknown key '" + c.arg(1) + "'");
    pending_.keysPressed.set(static_cast<size_t>(k));
    return true;
}

bool Runner::joystick(Call& c) {
    // Checked first because the comparison below would otherwise take a misspelt word as up.
    if (c.arg(1) != "down" && c.arg(1) != "up") return c.fail("joystick takes down or up");
    held_.joystickButton1 = c.arg(1) == "down";
    return true;
}

bool Runner::answer(Call& c) {
    if (c.arg(1) != "yes" && c.arg(1) != "no") return c.fail("answer takes yes or no");
    host_.queueAnswer(c.arg(1) == "yes");
    return true;
}

bool Runner::gotoScreen(Call& c) {
    if (!world_.hasScreen(c.arg(1))) return c.fail("unknown screen '" + c.arg(1) + "'");
    world_.gotoScreen(c.arg(1));
    return true;
}

bool Runner::create(Call& c) {
    Selector s = world_.kinds().resolve(c.arg(1));
    // pointer accepts families too, but a new entity needs one definite kind, so a selector
    // without a kind index is refused.
    if (s.kind < 0) return c.fail("unknown kind '" + c.arg(1) + "'");
    double x, y;
    if (!number(c, c.arg(2), x) || !number(c, c.arg(3), y)) return false;
    world_.create(s.kind, x, y);
    return true;
}

bool Runner::set(Call& c) {
    // A text value may hold spaces: everything after the name is the value.
    const std::string& line = c.line;
    // Steps over the command and the name by length, then over the blanks after each. In "set
    // label  two  words" the name starts at 4 and the value at 11; its inner double space
    // survives, which joining the split words would lose. The table's minimum of two arguments
    // means there is a value to find.
    size_t pos = line.find_first_not_of(" \t");
    pos = line.find_first_not_of(" \t", pos + c.arg(0).size());
    pos = line.find_first_not_of(" \t", pos + c.arg(1).size());
    size_t end = line.find_last_not_of(" \t\r");
    return setCommand(c.arg(1), line.substr(pos, end - pos + 1), c.error);
}

bool Runner::seed(Call& c) {
    std::uint64_t s;
    if (!parseSeed(c.arg(1), s)) return c.fail("malformed seed '" + c.arg(1) + "'");
    world_.random().reseed(s);
    return true;
}

bool Runner::restart(Call&) {
    world_.restart();
    return true;
}

bool Runner::system(Call& c) {
    if (!parseOs(c.arg(1), os_)) return c.fail("system takes other, ios or android");
    // The host takes both settings together, so changing one passes the other again as it stands.
    host_.setDevice(os_, device_);
    return true;
}

bool Runner::device(Call& c) {
    if (!parseDeviceClass(c.arg(1), device_)) return c.fail("device takes phone or other");
    host_.setDevice(os_, device_);
    return true;
}

bool Runner::profile(Call& c) {
    // A script may come from anyone (a shared bug report): it writes numbers under plain names
    // into the game's own profile in the data folder, and nothing else anywhere.
    const std::string& file = c.arg(1);
    const std::vector<std::string>& files = world_.profileFiles();
    // The name must equal a listed one exactly; an unlisted path or file name gets no further.
    if (std::find(files.begin(), files.end(), file) == files.end()) {
        std::string known;
        for (const std::string& f : files) known += (known.empty() ? "'" : ", '") + f + "'";
        return c.fail("profile writes only the game's profile (" + known + "), not '" + file + "'");
    }
    for (const std::string* name : {&c.arg(2), &c.arg(3)})
        if (!isPlainIniName(*name))
            return c.fail("'" + *name +
                          "' is not a plain section or key name (letters, digits "
                          "and _)");
    double v;
    if (!number(c, c.arg(4), v)) return false;
    // A listed name can still be a link leading elsewhere, so matching the list is not enough.
    // This is the last check before the write, so a line refused for any reason changes nothing.
    if (!world_.profile().staysInDataFolder(file))
        return c.fail("'" + file +
                      "' links to a file outside the data folder; profile writes "
                      "only inside it");
    world_.profile().writeNumber(file, c.arg(2), c.arg(3), v);
    return true;
}

bool Runner::dump(Call& c) {
    // Whoever reads the dump may read the profile next.
    world_.profile().flush();
    // Taken into a local first because C++ does not fix the order in which function arguments are
    // evaluated; this way the count is always taken before the events.
    std::uint64_t dropped = host_.takeDroppedEvents();
    c.out << dumpWorld(world_, host_.takeEvents(), dropped) << '\n';
    c.out.flush();
    return true;
}

bool Runner::quit(Call&) {
    // Only raises the flag; execute does not look at it, so stopping is up to the code that feeds
    // it lines.
    quit_ = true;
    return true;
}

}  // namespace tr
