// The frame runs every handler in one fixed order, which every game handler counts on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_world.h"

namespace {

// Records the name of each handler call in a shared log and compares it with the exact sequence
// expected for a frame. The fixture registers a logging kind and a plain partner for it to touch;
// each test creates entities, clears the log, steps the world with a hand-built input frame and
// reads the log back. The log is global because the handlers of any entity append to it, so
// leftovers must be cleared before the part under test.
std::vector<std::string> g_log;

struct Logger : tr::Entity {
    void log(const std::string& what) { g_log.push_back(what); }
    void onCreate() override {
        log("create");
        // One frame ahead, so "timer0" shows up in the first step after creation and, not being
        // set again, in none of the later ones.
        setTimer(0, 1);
    }
    void onBeginFrame() override { log("begin"); }
    void onTimer(int t) override { log("timer" + std::to_string(t)); }
    void onKeyPress(tr::Key k) override { log(std::string("key:") + tr::toString(k)); }
    void onLeftHeld() override { log("held"); }
    void onPointerOver() override { log("over"); }
    void onLeftPress() override { log("press"); }
    void onLeftRelease() override { log("release"); }
    void onRightRelease() override { log("rightrelease"); }
    void onPointerEnter() override { log("enter"); }
    void onPointerLeave() override { log("leave"); }
    void onUpdate() override { log("update"); }
    void onEndOfPath() override { log("endofpath"); }
    void onLeaveScreen() override { log("leavescreen"); }
    void onContact(tr::Entity&) override { log("contact"); }
    void onEndFrame() override { log("endframe"); }
    void onAnimationEnd() override { log("animend"); }
    void onDraw(tr::Draw&) override { log("draw"); }
};

struct Partner : tr::Entity {};

class FrameOrder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The log outlives the fixture, so entries from an earlier test would otherwise still be
        // here.
        g_log.clear();
        auto& w = tw.world();
        // Naming "partner" as a contact is what lets "contact" appear in the log; the partner kind
        // itself logs nothing.
        w.defineKind<Logger>("logger",
                             {.sprite = testing_support::kTestSprite, .contacts = {"partner"}});
        w.defineKind<Partner>("partner", {.sprite = testing_support::kTestSprite});
        w.roads().add("short", {{100, 100}, {101, 100}});
        testing_support::startOn(w, {"field", {}});
    }
    testing_support::TestWorld tw;
};

TEST_F(FrameOrder, EveryPhaseRunsInTheGameOrder) {
    auto& w = tw.world();
    tr::Entity* e = w.create("logger", 100, 100);
    // The road is 1 px long and the speed 5, so the end is reached in the first step and
    // "endofpath" is logged just once.
    e->startRoad(w.roads().find("short"), 5);
    w.create("partner", 104, 100);
    g_log.clear();

    tr::InputFrame in;
    in.pointerX = 100;
    in.pointerY = 100;
    // Press and down are separate flags: down gives "held" and suppresses "over", press gives
    // "press".
    in.leftPressed = true;
    in.leftDown = true;
    in.keysPressed.set(static_cast<size_t>(tr::Key::Space));
    tw.step(in);
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin", "timer0", "key:space", "held", "press",
                                               "enter", "update", "endofpath", "contact",
                                               "endframe", "animend", "draw"}));

    // Button up over it: release, then "over" (no button held), and no second enter.
    g_log.clear();
    in = {};
    in.pointerX = 101;
    in.pointerY = 100;
    in.leftReleased = true;
    tw.step(in);
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin", "over", "release", "update", "contact",
                                               "endframe", "animend", "draw"}));

    // The pointer moves off: leave; a right release elsewhere reaches nobody.
    g_log.clear();
    in = {};
    in.pointerX = 300;
    in.pointerY = 300;
    in.rightPressed = in.rightReleased = true;
    tw.step(in);
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin", "leave", "update", "contact", "endframe",
                                               "animend", "draw"}));
}

TEST_F(FrameOrder, PressAndReleaseInOneFrameBothHappenPressFirst) {
    tw.world().create("logger", 100, 100);
    g_log.clear();
    tr::InputFrame in;
    in.pointerX = in.pointerY = 100;
    // leftDown stays false, yet "held" is still expected and "over" is not: a press within the
    // frame counts as held even when the button is up by its end.
    in.leftPressed = in.leftReleased = true;  // button ends up again
    tw.step(in);
    std::vector<std::string> pointer;
    for (const auto& s : g_log)
        if (s == "held" || s == "press" || s == "release" || s == "over") pointer.push_back(s);
    EXPECT_EQ(pointer, (std::vector<std::string>{"held", "press", "release"}));
}

TEST_F(FrameOrder, PointerHandlersReachHiddenEntities) {
    tr::Entity* e = tw.world().create("logger", 100, 100);
    // Hiding stops "draw" only; with no button down, the pointer on the entity must still log
    // "over".
    e->visible = false;
    g_log.clear();
    tr::InputFrame in;
    in.pointerX = in.pointerY = 100;
    tw.step(in);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "over"), g_log.end());
    EXPECT_EQ(std::find(g_log.begin(), g_log.end(), "draw"), g_log.end());
}

TEST_F(FrameOrder, LeavingTheScreenIsReportedOnceWhenTheBoxIsWhollyOutside) {
    tr::Entity* e = tw.world().create("logger", 790, 100);
    e->setHspeed(4);  // box 782..798 -> fully outside once x - 8 >= 800
    g_log.clear();
    int reports = 0, frameOfReport = -1;
    // Runs on past the expected frame 5, so a report repeated on later frames would raise the
    // count above one.
    for (int f = 1; f <= 10; ++f) {
        tw.step();
        for (const auto& s : g_log)
            if (s == "leavescreen") {
                ++reports;
                frameOfReport = f;
            }
        // Emptied each frame, or an old "leavescreen" would be counted again.
        g_log.clear();
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(frameOfReport, 5);  // x = 810 after 5 frames: left edge 802
}

}  // namespace
