#include "runtime/script/runner.h"

#include <ios>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "runtime/number_text.h"
#include "runtime/world/field_access.h"

namespace tr {

namespace {

// Reads one line of at most Runner::kMaxLineBytes; false at the end of the input. A longer
// line sets `tooLong` and is not read further.
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buf = in.rdbuf();
    if (!buf) return false;
    for (;;) {
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return !line.empty();
        }
        if (c == '\n') return true;
        if (line.size() == Runner::kMaxLineBytes) {
            tooLong = true;
            return true;
        }
        line += static_cast<char>(c);
    }
}

// An error as printed: a line may quote a word of any length, the message stays short.
std::string clipped(const std::string& error) {
    constexpr size_t kMax = 200;
    if (error.size() <= kMax) return error;
    return error.substr(0, kMax) + "... (" + std::to_string(error.size()) + " bytes)";
}

}  // namespace

void Runner::stepFrames(long n) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point nextReport = start + progressEvery_;
    for (long i = 0; i < n && !world_.quitRequested(); ++i) {
        // The clock is read every 1024 frames only: a frame is far shorter than that.
        if (progress_ && (i & 1023) == 1023 && Clock::now() >= nextReport) {
            *progress_
                << "step: " << i + 1 << " of " << n << " frames ("
                << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count()
                << " s)" << std::endl;
            nextReport = Clock::now() + progressEvery_;
        }
        InputFrame in = held_;
        in.leftPressed = pending_.leftPressed;
        in.leftReleased = pending_.leftReleased;
        in.rightPressed = pending_.rightPressed;
        in.rightReleased = pending_.rightReleased;
        in.keysPressed = pending_.keysPressed;
        pending_ = InputFrame{};
        world_.setInput(in);
        // Only the last frame of a step can be dumped, so only it keeps its draw calls.
        world_.setRecordDraws(i == n - 1);
        world_.step();
    }
    world_.setRecordDraws(true);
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
    // The value is checked on a blank of every kind the name reaches before any entity is
    // written: a bad line changes nothing, and is refused whether or not one exists.
    const KindRegistry& kinds = world_.kinds();
    double probe;
    const bool numeric = parseNumber(value, probe);
    for (KindId k = 0; k < kinds.count(); ++k) {
        if (!kinds.matches(k, s)) continue;
        std::unique_ptr<Entity> blank = kinds.info(k).make();
        if (checkFieldByName(*blank, field, value) != SetResult::BadValue) continue;
        // A number refused is a fraction or a huge number given to an entity reference.
        error = numeric ? "field '" + field + "' of '" + kinds.info(k).name +
                              "' takes an entity id (a whole number), not '" + value + "'"
                        : "malformed number '" + value + "'";
        return false;
    }
    world_.forEach(s, [&](Entity& e) { setFieldByName(e, field, value); });
    return true;
}

int Runner::run(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    long lineNo = 0;
    bool tooLong = false;
    progress_ = &err;
    for (;;) {
        if (quitRequested()) break;
        std::string readError;
        bool more = false;
        // A file stream reports a failed read (a disk error, a folder) by throwing.
        try {
            more = readLine(in, line, tooLong);
        } catch (const std::ios_base::failure& e) {
            readError = e.code().value() ? e.code().message() : e.what();
        }
        if (!readError.empty()) {
            progress_ = nullptr;
            err << "line " << lineNo + 1 << ": cannot read the script: " << readError << '\n';
            world_.profile().flush();
            return 2;
        }
        if (!more) break;
        ++lineNo;
        std::string error;
        if (tooLong) error = "line longer than " + std::to_string(kMaxLineBytes) + " bytes";
        if (tooLong || !execute(line, out, error)) {
            progress_ = nullptr;
            err << "line " << lineNo << ": " << clipped(error) << '\n';
            world_.profile().flush();
            return 2;
        }
    }
    progress_ = nullptr;
    // The end of the script, like quitting, waits for the profile.
    world_.profile().flush();
    return 0;
}

}  // namespace tr
