// The runner: commands in, dumps out; a bad line is one error naming the line, exit code 2,
// and no output for it.
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <system_error>

#include "game/game.h"
#include "tests/support/scenario.h"

using testing_support::Json;
using testing_support::Scenario;
using testing_support::TempDir;

namespace {

// Feeds scripts to a headless session and checks the exit code, the standard output and the error
// text that come back. runScript builds a new session over its own temporary folder on each call,
// so nothing passes from one script to the next. Two tests build the session by hand instead, one
// to supply a stream that throws and one to change the progress interval. Where game state matters
// more than messages, the tests parse the dumped JSON or drive a Scenario.
struct RunResult {
    int code;
    std::string out, err;
};

RunResult runScript(const std::string& script) {
    // Declared before the session, so the session is destroyed first and never outlives its data
    // folder.
    TempDir dir;
    tr::HeadlessOptions o;
    o.dataDir = dir.path();
    tr::HeadlessSession session(o, game::registerGame);
    std::istringstream in(script);
    std::ostringstream out, err;
    int code = session.runner().run(in, out, err);
    return {code, out.str(), err.str()};
}

TEST(Runner, BadLinesStopWithAnErrorNamingTheLine) {
    struct Case {
        const char* line;
        // A fragment the error must contain, not the whole message, so the rest of the wording can
        // change freely.
        const char* mentions;
    };
    // The seeds mark the edges of an unsigned 64-bit number: a negative, a value far too large,
    // and 18446744073709551616, which is 2^64 and so one past the largest.
    const Case cases[] = {
        {"fly away", "unknown command"},
        {"create no_such_kind 1 2", "unknown kind"},
        {"set nosuch.x 1", "unknown kind or family"},
        {"set objTitle.nosuchfield 1", "unknown field"},
        {"set nosuchvalue 1", "unknown game-wide value"},
        {"goto rm_nowhere", "unknown screen"},
        {"key hyperspace", "unknown key"},
        {"step 1.5", "malformed"},
        {"step many", "malformed"},
        {"pointer 10 abc", "malformed number"},
        {"set lives ten", "malformed number"},
        {"press middle", "unknown button"},
        {"pointer @nosuch", "unknown kind"},
        {"answer maybe", "yes or no"},
        {"joystick sideways", "down or up"},
        {"seed -3", "seed"},
        {"seed 1e300", "seed"},
        {"seed 18446744073709551616", "seed"},
        {"system windows", "system takes other, ios or android"},
        {"device tablet", "device takes phone or other"},
        {"profile TDData.ini Settings Sound loud", "malformed number"},
        {"set turret_parent.target 1.5", "takes an entity id"},
        {"set piercing_cannon.target -1e300", "takes an entity id"},
        {"restart now", "arguments"},
        {"dump now", "arguments"},
    };
    for (const Case& c : cases) {
        RunResult r = runScript(std::string("# a comment\n\ndump\n") + c.line + "\ndump\n");
        EXPECT_EQ(r.code, 2) << c.line;
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test.
        EXPECT_EQ(r.err.rfind("line 4: ", 0), 0u) << c.line << " -> " << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.line << " -> " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // Only the first dump was printed: nothing for the bad line or after it.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.line;
    }
}

TEST(Runner, AScriptThatCannotBeReadIsAnErrorNamingTheLine) {
    // A file stream throws from its buffer when a read fails (a disk error, a folder).
    struct Failing : std::streambuf {
        // Initialised before the constructor body runs, so setg can point into it. These five
        // bytes are served first, and underflow is called only once they are used up.
        std::string first = "dump\n";
        Failing() { setg(first.data(), first.data(), first.data() + first.size()); }
        // Standard istream reads catch what a buffer throws and set badbit, unless the stream asks
        // for exceptions. That is how a failed read differs from plain end of input.
        int underflow() override {
            throw std::ios_base::failure("read", std::error_code(EIO, std::generic_category()));
        }
    } failing;
    std::istream in(&failing);
    TempDir dir;
    tr::HeadlessOptions o;
    o.dataDir = dir.path();
    tr::HeadlessSession session(o, game::registerGame);
    std::ostringstream out, err;
    EXPECT_EQ(session.runner().run(in, out, err), 2);
    EXPECT_EQ(err.str(), "line 2: cannot read the script: " +
                             std::error_code(EIO, std::generic_category()).message() + "\n");
    const std::string printed = out.str();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << "the first line ran";
}

TEST(Runner, EndOfInputAndQuitExitWithZero) {
    EXPECT_EQ(runScript("step 3\n").code, 0);
    // The first seed is 2^64 - 1, the largest that fits. An exponent form is accepted too when it
    // gives a whole number in range.
    EXPECT_EQ(runScript("seed 18446744073709551615\nseed 1e3\nstep 1\n").code, 0);
    RunResult r = runScript("quit\ndump\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.empty());
}

TEST(Runner, EachDumpIsOneJsonLineAndEventsAreReportedOnce) {
    RunResult r = runScript("dump\nstep 2\ndump\n");
    std::istringstream lines(r.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    Json a = Json::parse(first), b = Json::parse(second);
    EXPECT_EQ(a["frame"].get<double>(), 0);
    EXPECT_EQ(b["frame"].get<double>(), 2);
    // Stops the test here if there are no events, because the next check reads the first one.
    ASSERT_FALSE(a["events"].get_ref<const Json::array_t&>().empty());
    EXPECT_EQ(a["events"][0]["type"].get<std::string>(), "screen");
    // The screen event from start-up was in the first dump, so the second, two frames later, must
    // not repeat it.
    EXPECT_TRUE(Scenario::eventsOf(b, "screen").empty());
}

TEST(Runner, SetWritesEveryEntityOfAKindAndCreateRunsAtOnce) {
    Scenario s;
    // The title screen already holds one objTitle, so create makes two. The set comes before any
    // step and still reaches both, which shows that the new entity exists as soon as its line has
    // run.
    s.run("create objTitle 5 5\nset objTitle.x 42\nset lives 3\nstep\n");
    Json d = s.dump();
    auto titles = Scenario::entitiesOf(d, "objTitle");
    ASSERT_EQ(titles.size(), 2u);
    for (const auto& t : titles) EXPECT_EQ(t["x"].get<double>(), 42);
    EXPECT_EQ(d["globals"]["lives"].get<double>(), 3);
}

TEST(Runner, PointerAtAKindNeedsAnEntityOfIt) {
    RunResult r = runScript("pointer @objTitle\n");
    EXPECT_EQ(r.code, 0) << r.err;  // a kind with no box: its position
}

TEST(Runner, ALineTooLongIsRefusedAndNoErrorQuotesAWholeLongWord) {
    // Ten bytes over the limit, so these lines are refused for their length alone. The
    // 60000-character words below stay under it and are refused for their content.
    const std::string huge(tr::Runner::kMaxLineBytes + 10, 'a');
    struct Case {
        std::string script;
        const char* mentions;
    } cases[] = {
        {"dump\n" + huge + "\ndump\n", "line 2: line longer than 65536 bytes"},
        {"dump\n" + huge, "line 2: line longer than 65536 bytes"},  // no line end at all
        {"dump\nset lives " + std::string(60000, '9') + "x\n", "line 2: malformed number '999"},
        {"dump\n" + std::string(60000, 'b') + "\n", "line 2: unknown command 'bbb"},
    };
    for (const Case& c : cases) {
        RunResult r = runScript(c.script);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err.rfind(c.mentions, 0), 0u) << r.err.substr(0, 100);
        // The bound shows that a 60000-character word is cut short when the message quotes it.
        EXPECT_LT(r.err.size(), 300u);
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    }
    // Just within the limit, a line is a line.
    std::string longComment = "# " + std::string(tr::Runner::kMaxLineBytes - 2, 'c');
    // The two characters of "# " and the rest add up to exactly kMaxLineBytes, so the line end is
    // not counted against the limit.
    EXPECT_EQ(runScript(longComment + "\nstep 1\n").code, 0);
}

TEST(Runner, ALongStepReportsItsProgressOnStandardError) {
    TempDir dir;
    tr::HeadlessOptions o;
    o.dataDir = dir.path();
    tr::HeadlessSession session(o, game::registerGame);
    // With a zero interval the reports do not depend on the speed of the machine, so 2100 frames
    // are enough to see one at 1024 and one at 2048.
    session.runner().setProgressInterval(std::chrono::seconds(0));
    std::istringstream in("step 2100\ndump\n");
    std::ostringstream out, err;
    EXPECT_EQ(session.runner().run(in, out, err), 0);
    EXPECT_EQ(err.str().rfind("step: 1024 of 2100 frames", 0), 0u) << err.str();
    EXPECT_NE(err.str().find("step: 2048 of 2100 frames"), std::string::npos) << err.str();
    // Parsing the whole output as one JSON value also shows that no progress text was mixed into
    // it.
    EXPECT_EQ(Json::parse(out.str())["frame"].get<double>(), 2100);
    // The usual interval says nothing for a step this short.
    RunResult quiet = runScript("step 2100\n");
    EXPECT_TRUE(quiet.err.empty()) << quiet.err;
}

TEST(Runner, DeviceAndProfileSetUpARestartedStartUp) {
    // What a recording begins with: the device and profile of the session, then a restart so
    // that start-up runs on them.
    Scenario s;
    s.run("device phone\nsystem ios\nprofile TDData.ini Settings Sound 0\nrestart");
    Json d = s.dump();
    EXPECT_EQ(d["globals"]["buy"].get<double>(), 0) << "a phone-class device";
    // The Sound value written by the profile line comes back as soundon, so the restarted game has
    // read it.
    EXPECT_EQ(d["globals"]["soundon"].get<double>(), 0);
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_title2");
    EXPECT_EQ(Scenario::eventsOf(d, "restart").size(), 1u);
}

}  // namespace
