// A recording played back: a session that records its set-up and every frame's input ends in
// the state a fresh headless game reaches from the recording alone, hash for hash.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/game.h"
#include "runtime/headless/session.h"
#include "runtime/save/state_hash.h"
#include "runtime/script/recording.h"
#include "tests/support/json.h"
#include "tests/support/temp_folder.h"

using testing_support::Json;
using testing_support::TempDir;

namespace {

int run(tr::HeadlessSession& s, const std::string& script, std::string* out = nullptr) {
    std::istringstream in(script);
    std::ostringstream o, err;
    int code = s.runner().run(in, o, err);
    EXPECT_EQ(err.str(), "");
    if (out) *out = o.str();
    return code;
}

// The hash in the last dump of a run's output.
std::string lastHash(const std::string& out) {
    std::istringstream lines(out);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return Json::parse(last)["hash"].get<std::string>();
}

TEST(Recording, AHeadlessReplayEndsInTheRecordedState) {
    // A session with a profile of its own, played by input frames as a window would get them.
    TempDir played, replayed;
    std::ofstream(played.file("TDData.ini")) << "[Settings]\nGraphics=0\n[Statistics]\nStat6=77\n";
    tr::HeadlessOptions o;
    o.dataDir = played.path();
    o.seed = 99;
    o.device = tr::DeviceClass::Phone;
    tr::HeadlessSession session(o, game::registerGame);

    std::ostringstream script;
    tr::Recording recording(script);
    tr::Recording::Setup setup;
    setup.seed = 12345;
    setup.device = tr::DeviceClass::Phone;
    setup.profile = {{"TDData.ini", {"Settings", "Graphics", 0, 0}},
                     {"TDData.ini", {"Statistics", "Stat6", 77, 77}}};
    setup.screen = "rm_medium2";
    const std::string commands = tr::Recording::setupCommands(setup);
    ASSERT_EQ(run(session, commands), 0);
    recording.write(commands);
    recording.startFrom(session.runner().held());

    tr::World& w = session.world();
    auto play = [&](const tr::InputFrame& in) {
        recording.frame(in);
        w.setInput(in);
        w.step();
    };
    tr::InputFrame in;
    for (int f = 0; f < 600; ++f) {
        in.leftPressed = in.leftReleased = false;
        in.keysPressed.reset();
        if (f % 97 == 5) in.keysPressed.set(static_cast<size_t>(tr::Key::Space));
        if (f % 60 == 10) {  // a drag from a build button to a free spot
            in.pointerX = 520 + f % 7;
            in.pointerY = 450;
            in.leftPressed = in.leftDown = true;
        }
        if (f % 60 == 30) in.pointerX = 250 + f % 11, in.pointerY = 230.5;
        if (f % 60 == 40) in.leftReleased = true, in.leftDown = false;
        if (f % 60 == 50) in.leftPressed = in.leftReleased = true;  // a click within one frame
        if (f == 300) in.joystickButton1 = true;
        if (f == 420) in.joystickButton1 = false;
        play(in);
    }
    const std::string hash = tr::stateHashText(w);
    recording.finish(hash);
    EXPECT_NE(script.str().find("# state " + hash + "\n"), std::string::npos);

    // The replay knows nothing but the recording.
    tr::HeadlessOptions fresh;
    fresh.dataDir = replayed.path();
    tr::HeadlessSession replay(fresh, game::registerGame);
    std::string out;
    ASSERT_EQ(run(replay, script.str() + "dump\n", &out), 0);
    EXPECT_EQ(lastHash(out), hash);
    EXPECT_EQ(replay.world().frameCount(), w.frameCount());
    // Frames without a change of input were written together.
    const std::string text = script.str();
    EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 200) << text;
}

TEST(Recording, AnAnswerGoesBeforeTheFrameThatAskedAndEdgesKeepTheirOrder) {
    std::ostringstream script;
    tr::Recording r(script);
    tr::InputFrame idle;
    r.frame(idle);
    r.frame(idle);
    r.frame(idle);
    r.answer(true);  // asked in the third frame
    tr::InputFrame again = idle;
    again.leftReleased = again.leftPressed = again.leftDown = true;  // released, pressed again
    r.frame(again);
    tr::InputFrame click = again;
    click.leftPressed = click.leftReleased = true;
    click.leftDown = false;  // pressed and released within the frame
    r.frame(click);
    r.finish("00ff");
    EXPECT_EQ(script.str(),
              "step 2\n"
              "answer yes\n"
              "step 1\n"
              "release left\npress left\n"
              "step 1\n"
              "press left\nrelease left\n"
              "step 1\n"
              "# state 00ff\n");
}

TEST(Recording, SaysWhenItCouldNotBeWritten) {
    // A stream that takes nothing, as a full disk does once the buffer goes out.
    struct Full : std::streambuf {
        int overflow(int) override { return traits_type::eof(); }
    } full;
    std::ostream out(&full);
    tr::Recording r(out);
    r.frame(tr::InputFrame{});
    EXPECT_FALSE(r.finish("00ff"));
    std::ostringstream fine;
    EXPECT_TRUE(tr::Recording(fine).finish("00ff"));
}

TEST(Recording, TheHashTellsStatesApartAndIsInEveryDump) {
    TempDir dir;
    tr::HeadlessOptions o;
    o.dataDir = dir.path();
    tr::HeadlessSession a(o, game::registerGame, "rm_easy2");
    tr::HeadlessSession b(o, game::registerGame, "rm_easy2");
    std::string outA, outB;
    run(a, "step 30\ndump\n", &outA);
    run(b, "step 30\ndump\n", &outB);
    EXPECT_EQ(lastHash(outA), lastHash(outB));
    for (const char* change : {"set controller.money 401", "seed 2", "set graphics 0", "step 1"}) {
        tr::HeadlessSession c(o, game::registerGame, "rm_easy2");
        std::string outC;
        run(c, std::string("step 30\n") + change + "\ndump\n", &outC);
        EXPECT_NE(lastHash(outC), lastHash(outA)) << change;
    }
}

}  // namespace
