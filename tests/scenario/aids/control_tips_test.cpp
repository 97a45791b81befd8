// The HUD row explains itself: the wave line, the speed cell, the sound and effects toggles,
// pause, the menu button, and the save and load captions on the tooltips' plate; a load says
// that it happened without stopping the game.
#include <gtest/gtest.h>

#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

void expectDrawn(const Json& d, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) EXPECT_TRUE(drew(d, l)) << "missing \"" << l << "\"";
}

TEST(ControlTips, EachControlOfTheTopRowTellsWhatItDoes) {
    struct Case {
        const char* point;  // a runner pointer target
        std::vector<std::string> lines;
    } cases[] = {
        {"380 12",
         {"Wave 0 now; wave 1 comes in 39 s", "After \"=>\": the seconds left until the next wave",
          "Space or the next-wave button calls it early,",
          "once every android of this wave is on the road"}},
        {"520 15", {"Game speed: 1x", "Click here or press F for 2x"}},
        {"@btn_mute", {"Sound is on", "Click to turn it off"}},
        {"@btn_gfx",
         {"Effects are on", "Damage numbers, flashes, frost, explosions",
          "Click to turn them off"}},
        {"@pause", {"Pause the game"}},
        {"@btn_menu", {"Back to the title menu", "Asks first: the match ends there"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        Scenario s({.screen = "rm_easy2"});
        s.run(std::string("pointer ") + c.point + "\nstep 1\n");
        expectDrawn(s.dump(), c.lines);
        // Not while a button is held (a drag passing by).
        s.run("press left\nstep 1\n");
        EXPECT_FALSE(drew(s.dump(), c.lines.front()));
    }
}

TEST(ControlTips, TheTogglesTellTheirSettingAsItIsNow) {
    Scenario s({.screen = "rm_easy2"});
    s.run("set soundon 0\nset graphics 0\npointer @btn_mute\nstep 1\n");
    expectDrawn(s.dump(), {"Sound is off", "Click to turn it on"});
    s.run("pointer @btn_gfx\nstep 1\n");
    expectDrawn(s.dump(), {"Effects are off", "Click to turn them on"});
}

// The save and load controls draw their own captions; each gets the tooltips' plate, drawn
// just before it and covering its start.
TEST(ControlTips, SaveAndLoadCaptionsLieOnAPlate) {
    for (const char* control : {"save", "load"}) {
        SCOPED_TRACE(control);
        Scenario s({.screen = "rm_hard3"});
        s.run(std::string("pointer @") + control + "\nstep 1\n");
        const Json d = s.dump();
        const Json& draws = d["draws"];
        bool found = false;
        for (size_t i = 1; i < draws.size(); ++i) {
            const Json& t = draws[i];
            if (t["op"].get<std::string>() != "text" ||
                t["text"].get<std::string>().find("the game.") == std::string::npos)
                continue;
            found = true;
            const Json& plate = draws[i - 1];
            ASSERT_EQ(plate["op"].get<std::string>(), "rect");
            EXPECT_EQ(plate["color"].get<std::string>(), "#000000");
            EXPECT_LT(plate["x1"].get<double>(), t["x"].get<double>());
            EXPECT_LT(plate["y1"].get<double>(), t["y"].get<double>());
            EXPECT_GT(plate["x2"].get<double>(), t["x"].get<double>() + 60);
            EXPECT_GT(plate["y2"].get<double>(), t["y"].get<double>() + 10);
        }
        EXPECT_TRUE(found);
    }
}

TEST(LoadNotice, ALoadThatWorksSaysSoWithoutADialog) {
    Scenario s({.screen = "rm_easy2"});
    // No saved game yet: the game's own message says so, and no notice.
    s.run("pointer @load\nstep 1\nclick\n");
    Json d = s.dump();
    EXPECT_TRUE(Scenario::eventsOf(d, "notice").empty());
    EXPECT_EQ(Scenario::eventsOf(d, "dialog").size(), 1u);
    s.run("pointer @save\nstep 1\nclick\npointer @load\nstep 1\nclick\n");
    d = s.dump();
    const std::vector<Json> notices = Scenario::eventsOf(d, "notice");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]["text"].get<std::string>(), "Game loaded");
    // Only the save's message was a dialog.
    ASSERT_EQ(Scenario::eventsOf(d, "dialog").size(), 1u);
    EXPECT_EQ(Scenario::eventsOf(d, "dialog")[0]["text"].get<std::string>(), "Game Saved");
}

}  // namespace
