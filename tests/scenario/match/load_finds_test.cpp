// After a load, everything that looks for the match's controller, its turrets and its controls
// finds the ones the saved game put back, not the ones of the match played in between (which
// stood under other ids, on another battlefield).
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/aids/aids_scenario.h"
#include "tests/scenario/match/match_scenario.h"

namespace {

using aids_test::drew;
using aids_test::money;
using aids_test::selection;
using match_test::entityOf;
using match_test::Json;
using match_test::Scenario;

void clickAndLeave(Scenario& s, const std::string& control) {
    s.run("pointer @" + control + "\nstep 1\nclick\npointer -100 -100\nstep 1");
}

// Saves a selected piercing cannon at (260, 150) on the easy battlefield, with 1000 gold.
void saveMatch(Scenario& s) {
    s.run(
        "set controller.money 1000\ncreate piercing_cannon 260 150\npointer 260 150\nclick\n"
        "pointer -100 -100\nstep 1");
    clickAndLeave(s, "save");
}

// Another match in between: another controller and another selected cannon, made later, so
// under higher ids, then the load.
void playElsewhereThenLoad(Scenario& s) {
    s.run(
        "goto rm_hard3\nstep 2\nset controller.money 7\ncreate posion_cannon 300 200\n"
        "pointer 300 200\nclick\npointer -100 -100\nstep 1");
    clickAndLeave(s, "load");
}

TEST(LoadFinds, TheSelectedTurretAndTheControllerTheSaveHeld) {
    Scenario s({.screen = "rm_easy2"});
    saveMatch(s);
    const Json atSave = s.dump();
    const double cannon = entityOf(atSave, "piercing_cannon")["id"].get<double>();
    playElsewhereThenLoad(s);

    Json d = s.dump();
    ASSERT_EQ(d["screen"].get<std::string>(), "rm_easy2");
    ASSERT_EQ(selection(d), cannon);
    ASSERT_EQ(money(d), 1000);

    // The upgrade key (an aid) and the upgrade button's price (a control made by the load).
    s.run("key u\nstep 1");
    d = s.dump();
    EXPECT_EQ(entityOf(d, "piercing_cannon")["fields"]["level"].get<double>(), 2);
    EXPECT_EQ(money(d), 1000 - 25);

    // The tooltips over the sell button and over the turret (at level 2 it is worth 115).
    s.run("pointer @sell\nstep 1");
    EXPECT_TRUE(drew(s.dump(), "Sell for $92 (key S)"));
    s.run("pointer 260 150\nstep 1");
    EXPECT_TRUE(drew(s.dump(), "Piercing Cannon, level 2"));

    // The sell button sells it and pays the loaded controller.
    clickAndLeave(s, "sell");
    d = s.dump();
    EXPECT_EQ(Scenario::firstOf(d, "piercing_cannon"), nullptr);
    EXPECT_EQ(money(d), 1000 - 25 + 92);
    EXPECT_EQ(selection(d), tr::kNoEntity);
}

TEST(LoadFinds, TheBuildTooltipsCountTheLoadedGold) {
    Scenario s({.screen = "rm_easy2"});
    saveMatch(s);
    playElsewhereThenLoad(s);
    // With the loaded 1000 gold the teleporter (1200) is short; the match in between had 7.
    s.run("pointer @btn_teleporter\nstep 1");
    const Json d = s.dump();
    EXPECT_TRUE(drew(d, "Needs $200 more"));
    EXPECT_FALSE(drew(d, "Needs $1193 more"));
}

}  // namespace
