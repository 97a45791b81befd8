// The achievement toast frame by frame: rising, the star burst, the chime and the lit star, the
// rest, the exit, a release that cuts the stay short, its drawing, and toasts that share a place.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/scenario/match/match_scenario.h"

using match_test::eventsOf;
using testing_support::Json;
using testing_support::Scenario;

namespace {

constexpr const char* kToast = "objAchElite";

// The toast as a frame left it.
struct Seen {
    bool exists = false;
    double x = 0, y = 0, speed = 0, star = 0;
    bool burst = false;  // an objStarAnim stands at (270, 385)
    bool chime = false;  // snd_Achievement played in that frame
};

// A battlefield where an aircraft has just been killed: its update granted "Ach1", so the toast
// was made in an update handler, in frame 0 of the toast's life.
class Toast : public testing::Test {
  protected:
    Toast() : s({.screen = "rm_easy2"}) {
        s.run("set lives 1000\ncreate aircraft 600 150\nset aircraft.hp 0\nstep 1");
        frames.push_back(look());
    }

    Seen look() {
        Json d = s.dump();
        Seen seen;
        for (const Json& e : eventsOf(d, "sound", "play"))
            if (e["sound"].get<std::string>() == "snd_Achievement") seen.chime = true;
        if (const Json* b = Scenario::firstOf(d, "objStarAnim"))
            seen.burst = (*b)["x"].get<double>() == 270 && (*b)["y"].get<double>() == 385;
        const Json* t = Scenario::firstOf(d, kToast);
        if (!t) return seen;
        seen.exists = true;
        seen.x = (*t)["x"].get<double>();
        seen.y = (*t)["y"].get<double>();
        seen.speed = (*t)["speed"].get<double>();
        seen.star = (*t)["fields"]["achstar1"].get<double>();
        return seen;
    }

    // Runs frame by frame up to frame `last` of the toast's life.
    void runTo(int last) {
        while (static_cast<int>(frames.size()) <= last) {
            s.run("step 1");
            frames.push_back(look());
        }
    }

    // A left release on the toast in frame `at` of its life (the press comes a frame before).
    void releaseAt(int at) {
        runTo(at - 2);
        // Aim a little inside its top edge, clear of the build bar below it.
        s.run("pointer 200 " + std::to_string(frames.back().y + 5) + "\npress left\nstep 1");
        frames.push_back(look());
        s.run("release left\nstep 1");
        frames.push_back(look());
    }

    int removedAt() const {
        for (size_t n = 0; n < frames.size(); ++n)
            if (!frames[n].exists) return static_cast<int>(n);
        return -1;
    }

    std::vector<int> chimes() const {
        std::vector<int> out;
        for (size_t n = 0; n < frames.size(); ++n)
            if (frames[n].chime) out.push_back(static_cast<int>(n));
        return out;
    }

    Scenario s;
    std::vector<Seen> frames;  // index: frame of the toast's life
};

TEST_F(Toast, RisesRestsChimesAndLeavesOnItsTimeline) {
    runTo(420);
    struct Point {
        int frame;
        double y;
        double star;
    };
    // Up 1.5 a frame from 528 for 84 moves, at rest from frame 84, lit at 114, down from 324
    // for 90 moves, gone at 414.
    for (const Point& p : {Point{0, 526.5, 0}, Point{1, 525, 0}, Point{83, 402, 0},
                           Point{84, 402, 0}, Point{113, 402, 0}, Point{114, 402, 1},
                           Point{323, 402, 1}, Point{324, 403.5, 1}, Point{413, 537, 1}}) {
        SCOPED_TRACE(p.frame);
        const Seen& f = frames[static_cast<size_t>(p.frame)];
        ASSERT_TRUE(f.exists);
        EXPECT_NEAR(f.x, 16, 1e-9);
        EXPECT_NEAR(f.y, p.y, 1e-9);
        EXPECT_EQ(f.star, p.star);
    }
    EXPECT_EQ(frames[83].speed, 1.5);
    EXPECT_EQ(frames[84].speed, 0);
    EXPECT_EQ(removedAt(), 414);
    EXPECT_FALSE(frames[83].burst);
    EXPECT_TRUE(frames[84].burst) << "the star burst starts as the toast stops";
    EXPECT_EQ(chimes(), std::vector<int>{114});
}

TEST_F(Toast, ARestingToastIsDrawnWithItsPanelTextsAndStar) {
    runTo(200);
    Json d = s.dump();
    bool panel = false, star = false;
    for (const Json& op : Scenario::drawsOf(d, "sprite")) {
        if (op["sprite"].get<std::string>() == "spr_ach_toast")
            panel = op["x"].get<double>() == 16 && std::abs(op["y"].get<double>() - 402) < 1e-9;
        if (op["sprite"].get<std::string>() == "SprAchieve1")
            star = op["x"].get<double>() == 322 && std::abs(op["y"].get<double>() - 434) < 1e-9;
    }
    EXPECT_TRUE(panel);
    EXPECT_TRUE(star) << "lit, at (X + 306, Y + 32)";
    int texts = 0;
    for (const Json& op : Scenario::drawsOf(d, "text")) {
        const std::string text = op["text"].get<std::string>();
        if (text != "Achievement" && text != "Kill an elite enemy") continue;
        ++texts;
        EXPECT_EQ(op["color"].get<std::string>(), "#000000");
        const bool heading = text == "Achievement";
        EXPECT_EQ(op["font"].get<std::string>(), heading ? "fnt_achpopup" : "fnt_achpopup2");
        EXPECT_EQ(op["x"].get<double>(), heading ? 150 : 46);
        EXPECT_NEAR(op["y"].get<double>(), heading ? 406 : 439, 1e-9);
    }
    EXPECT_EQ(texts, 2);
}

TEST_F(Toast, AnEarlyReleaseTurnsItBackBeforeItStops) {
    releaseAt(10);
    runTo(120);
    // Heading down again from frame 11; the burst still comes at 84 and stops it.
    EXPECT_GT(frames[11].y, frames[10].y);
    EXPECT_GT(frames[83].speed, 0);
    EXPECT_EQ(frames[84].speed, 0);
    EXPECT_TRUE(frames[84].burst);
    EXPECT_EQ(removedAt(), 10 + 91);
    EXPECT_TRUE(chimes().empty()) << "gone before its chime";
}

TEST_F(Toast, AReleaseAtRestLetsItLeaveOnTheNextFrame) {
    releaseAt(200);
    runTo(300);
    EXPECT_EQ(frames[200].y, 402);
    EXPECT_NEAR(frames[201].y, 403.5, 1e-9);
    EXPECT_EQ(removedAt(), 291);
}

TEST_F(Toast, AReleaseBeforeItsStarLightsIsStoppedByTheStarOnItsWayOut) {
    releaseAt(100);
    runTo(200);
    // It leaves from 101; at 114 the star stops it, chimes and lights, and it goes where it is.
    EXPECT_NEAR(frames[113].y, 402 + 13 * 1.5, 1e-9);
    EXPECT_NEAR(frames[114].y, frames[113].y, 1e-9);
    EXPECT_EQ(frames[114].star, 1);
    EXPECT_EQ(chimes(), std::vector<int>{114});
    EXPECT_EQ(removedAt(), 191);
    EXPECT_NEAR(frames[190].y, frames[113].y, 1e-9);
}

TEST_F(Toast, AReleaseWhileLeavingRestartsTheExit) {
    releaseAt(350);
    runTo(450);
    EXPECT_GT(frames[351].y, frames[350].y);
    EXPECT_EQ(removedAt(), 350 + 91);
}

// Two toasts granted in one update share their place: the later one is drawn a panel higher,
// so both titles can be read; their places and timing stay as they are.
TEST(ToastStack, TwoToastsOfOneUpdateAreBothReadable) {
    Scenario s({.screen = "rm_extreme3"});
    s.run("set lives 1000\nset waveach 29\nset blueturretach 1\nkey space\nstep 200");
    Json d = s.dump();
    std::vector<Json> both;
    for (const char* kind : {"objAchExtreme30", "objAchBlue30"}) {
        const Json* t = Scenario::firstOf(d, kind);
        ASSERT_NE(t, nullptr) << kind;
        EXPECT_NEAR((*t)["y"].get<double>(), 402, 1e-9) << kind;
    }
    std::vector<double> panels;
    for (const Json& op : Scenario::drawsOf(d, "sprite"))
        if (op["sprite"].get<std::string>() == "spr_ach_toast")
            panels.push_back(op["y"].get<double>());
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_NEAR(panels[0], 402, 1e-9);
    // A panel's height and a small gap above the first: 78 px.
    EXPECT_NEAR(panels[1], 402 - 78, 1e-9) << "clear of the first panel";
    std::optional<double> first, second;
    for (const Json& op : Scenario::drawsOf(d, "text")) {
        if (op["text"].get<std::string>() == "Extreme Domination") first = op["y"].get<double>();
        if (op["text"].get<std::string>() == "Blue Turret Master") second = op["y"].get<double>();
    }
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(*first, 439, 1e-9);
    EXPECT_NEAR(*first - *second, 402 - panels[1], 1e-9);
}

TEST(ToastStack, TheUpperToastSettlesDownOnceTheLowerOneHasGone) {
    Scenario s({.screen = "rm_easy2"});
    s.run(
        "set lives 1000\ncreate objAchBoss 16 528\nstep 150\ncreate objAchElite 16 528\nstep 100");
    auto panelYs = [&] {
        std::vector<double> ys;
        for (const Json& op : Scenario::drawsOf(s.dump(), "sprite"))
            if (op["sprite"].get<std::string>() == "spr_ach_toast")
                ys.push_back(op["y"].get<double>());
        return ys;
    };
    std::vector<double> ys = panelYs();
    ASSERT_EQ(ys.size(), 2u);
    EXPECT_LE(ys[1], ys[0] - 72) << "the later one rose above the first";
    s.run("step 200");  // the first is gone at its frame 414
    ys = panelYs();
    ASSERT_EQ(ys.size(), 1u);
    EXPECT_NEAR(ys[0], match_test::entityOf(s.dump(), "objAchElite")["y"].get<double>(), 1e-9);
}

}  // namespace
