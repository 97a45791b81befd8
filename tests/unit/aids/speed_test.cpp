// At 2x or 3x the window runs whole frames faster, so a match is the same match: after the
// same frames with the same input, everything in it is as at 1x.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "aids/aid_keys.h"
#include "aids/speed_control.h"
#include "game/game.h"
#include "runtime/headless/session.h"
#include "runtime/script/dump.h"
#include "runtime/world/paced_frames.h"
#include "tests/support/json.h"
#include "tests/support/scenario.h"

namespace {

using testing_support::Json;

constexpr int kFrames = 1800;

// What the player does, frame by frame: three turrets bought and set down beside the easy
// road, waves called early with Space, so that shots, hits and kills draw random numbers.
std::vector<tr::InputFrame> playerInput() {
    std::vector<tr::InputFrame> frames(kFrames);
    tr::InputFrame at;
    auto pointer = [&](int from, double x, double y) {
        for (int f = from; f < kFrames; ++f) frames[f].pointerX = x, frames[f].pointerY = y;
    };
    pointer(0, 280, 220);
    auto buy = [&](int frame, double buttonX, double x, double y) {
        pointer(frame, buttonX, 440);
        frames[frame].leftPressed = true;
        for (int f = frame; f < frame + 6; ++f) frames[f].leftDown = true;
        pointer(frame + 1, x, y);
        frames[frame + 6].leftReleased = true;
        pointer(frame + 8, 280, 220);
    };
    buy(20, 40, 150, 140);
    buy(60, 108, 250, 230);
    buy(100, 40, 330, 250);
    for (int f : {140, 700, 1300}) frames[f].keysPressed.set(static_cast<size_t>(tr::Key::Space));
    return frames;
}

struct Match {
    testing_support::TempDir dir;
    std::unique_ptr<tr::HeadlessSession> session;
    explicit Match(int speed) {
        tr::HeadlessOptions o;
        o.seed = 7;
        o.dataDir = dir.path();
        session = std::make_unique<tr::HeadlessSession>(o, game::registerGame, "rm_easy2");
        world().globals()["lives"] = 1000;
        speed_ = speed;
    }
    tr::World& world() { return session->world(); }

    // Plays the input one refresh after another, at the speed set with F in the first frames;
    // returns the refreshes it took.
    int play(const std::vector<tr::InputFrame>& input) {
        size_t next = 0;
        int refreshes = 0;
        while (next < input.size()) {
            auto nextInput = [&] {
                tr::InputFrame in = input[next];
                if (next + 1 < static_cast<size_t>(speed_))
                    in.keysPressed.set(static_cast<size_t>(aids::keys::kSpeed));
                ++next;
                return in;
            };
            tr::runPacedFrames(world(), 1, nextInput, [&] { return next >= input.size(); });
            ++refreshes;
        }
        return refreshes;
    }
    // The dump from its frame to its entities, without what was drawn.
    std::string state() {
        const std::string d = tr::dumpWorld(world(), {});
        return d.substr(0, d.find(", \"draws\""));
    }
    int speed_ = 1;
};

TEST(Speed, AMatchIsTheSameAfterTheSameFramesAtEverySpeed) {
    const auto input = playerInput();
    Match normal(1);
    EXPECT_EQ(normal.play(input), kFrames);
    const std::string base = normal.state();
    EXPECT_GE(Json::parse(base + "}")["globals"]["soldiercounter"].get<double>(), 3) << "shots hit";
    for (int speed : {2, 3}) {
        SCOPED_TRACE(speed);
        Match fast(speed);
        EXPECT_LE(fast.play(input), kFrames / speed + 1) << "several whole frames per refresh";
        EXPECT_EQ(fast.world().hooks<aids::SpeedControl>()->speed(), speed);
        EXPECT_EQ(fast.state(), base);
    }
}

}  // namespace
