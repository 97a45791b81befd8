// What the match controller draws: the HUD in its order, font and numbers.
#include <gtest/gtest.h>

#include "tests/scenario/match/match_scenario.h"

using namespace match_test;

namespace {

// Runs short input scripts in a scenario and checks the HUD from the draw list of the dump that
// follows. The parameterized test, run once per battlefield row, takes the last five draws by
// position: gold icon, gold, wave line, shield icon, lives. The plain tests pick out single texts
// instead, the wave line by its x of 300 and the lives as the last text drawn, so moving or
// reordering the HUD affects both kinds.
class HudOnEveryBattlefield : public testing::TestWithParam<BattlefieldRules> {};

TEST_P(HudOnEveryBattlefield, FirstFrameShowsGoldLivesAndTheFullCountdown) {
    Scenario s({.screen = GetParam().screen});
    s.run("step 1");
    Json d = s.dump();
    const auto& draws = d["draws"].get_ref<const Json::array_t&>();
    // Has to end the test here: with fewer than five draws, end() - 5 would point before the list.
    ASSERT_GE(draws.size(), 5u);
    // The HUD draws over everything else, so it ends the frame's list.
    std::vector<Json> hud(draws.end() - 5, draws.end());
    EXPECT_EQ(hud[0]["sprite"].get<std::string>(), "sprMoney");
    EXPECT_EQ(hud[0]["x"].get<double>(), 40);
    EXPECT_EQ(hud[0]["y"].get<double>(), 5);
    EXPECT_EQ(hud[0]["xscale"].get<double>(), 0.6);
    EXPECT_EQ(hud[0]["yscale"].get<double>(), 0.6);
    EXPECT_EQ(hud[1]["text"].get<std::string>(), "400");
    EXPECT_EQ(hud[1]["x"].get<double>(), 70);
    EXPECT_EQ(hud[2]["text"].get<std::string>(), std::string("Wave: 0 => ") + GetParam().countdown);
    EXPECT_EQ(hud[2]["x"].get<double>(), 300);
    EXPECT_EQ(hud[3]["sprite"].get<std::string>(), "sprShield");
    EXPECT_EQ(hud[3]["x"].get<double>(), 190);
    EXPECT_EQ(hud[3]["xscale"].get<double>(), 0.6);
    EXPECT_EQ(hud[4]["text"].get<std::string>(), "10");
    EXPECT_EQ(hud[4]["x"].get<double>(), 220);
    // Entries 1, 2 and 4 are the texts; 0 and 3 are icons and carry no text.
    for (int i : {1, 2, 4}) {
        EXPECT_EQ(hud[i]["font"].get<std::string>(), "spritefont");
        EXPECT_EQ(hud[i]["color"].get<std::string>(), "#ffffff");
        EXPECT_EQ(hud[i]["alpha"].get<double>(), 1);
        EXPECT_EQ(hud[i]["halign"].get<std::string>(), "left");
        EXPECT_EQ(hud[i]["y"].get<double>(), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Battlefields, HudOnEveryBattlefield, testing::ValuesIn(kBattlefieldRules),
                         NameEachCase());

std::string waveLine(const Json& d) {
    for (const Json& t : Scenario::drawsOf(d, "text"))
        if (t["x"].get<double>() == 300) return t["text"].get<std::string>();
    return "";
}

TEST(Hud, CountdownRestartsFromEveryAdvanceAndShowsFortyOnlyInAnAdvanceAfterTheClock) {
    Scenario s({.screen = "rm_easy2"});
    // 2000 frames fall short of the 40 * 60 = 2400 that use up the countdown, so Space makes the
    // only advance. One counted frame later 39 and a fraction is left, drawn as 39.
    s.run("step 2000\nkey space\nstep 1");
    EXPECT_EQ(waveLine(s.dump()), "Wave: 1 => 39") << "a Space advance restarts the countdown";
    s.run("step 60");
    EXPECT_EQ(waveLine(s.dump()), "Wave: 1 => 38");
    // The joystick advance runs after the wave clock, so its frame draws wave_time 0.
    s.run("set controller.wave_enemies 0\njoystick down\nstep 1\njoystick up");
    EXPECT_EQ(waveLine(s.dump()), "Wave: 2 => 40");
}

TEST(Hud, NegativeLivesAreDrawnWithTheirSign) {
    Scenario s({.screen = "rm_medium2"});
    s.run("set lives -2\nstep 1");
    Json d = s.dump();
    auto texts = Scenario::drawsOf(d, "text");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back()["text"].get<std::string>(), "-2");
}

}  // namespace
