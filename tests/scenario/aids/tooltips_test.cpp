// Tooltips: what a build button, a placed turret and the upgrade and sell buttons explain.
#include <gtest/gtest.h>

#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

// Reports every missing line by name instead of stopping at the first. It checks presence alone,
// so a tooltip may have further lines; a test that needs a line to be absent has to say so itself.
void expectDrawn(const Json& d, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) EXPECT_TRUE(drew(d, l)) << "missing \"" << l << "\"";
}

TEST(Tooltips, EachBuildButtonTellsItsKind) {
    // The "Needs" lines follow from the 400 the match starts with: 1200 - 400 = 800 for the
    // teleporter and 5000 - 400 = 4600 for the ultimatron. Changing the starting money or a price
    // changes these texts too.
    struct Case {
        const char* button;
        std::vector<std::string> lines;
    } cases[] = {
        {"btn_piercing_cannon",
         {"Piercing Cannon", "$100   key 1", "Damage 12-16", "Range 130", "Shot every 2.5 s"}},
        {"btn_freezing_cannon",
         {"Freezing Cannon", "$100   key 2", "Damage 3-7", "Range 130", "Shot every 1.2 s",
          "Slows 53% for 1.5 s"}},
        {"btn_posion_cannon",
         {"Posion Cannon", "$150   key 3", "Damage 3-6", "Range 145", "Shot every 2 s",
          "Poison 4 x 7 over 3.5 s"}},
        {"btn_stuning_tower",
         {"Electrocannon", "$200   key 4", "Damage 7-18", "Range 135", "Shot every 2.5 s",
          "Stuns for 1.5 s"}},
        {"btn_teleporter",
         {"Teleporter", "$1200   key 5", "Damage 15-49", "Range 90", "Shot every 1.5 s",
          "Needs $800 more"}},
        {"btn_ultimate",
         {"Ultimatron", "$5000   key 6", "Damage 650-799", "Range 90", "Shot every 2.5 s",
          "Slows 50% for 5 s", "Needs $4600 more"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Scenario s({.screen = "rm_easy2"});
        s.run(std::string("pointer @") + c.button + "\nstep 1\n");
        expectDrawn(s.dump(), c.lines);
    }
}

TEST(Tooltips, NothingIsExplainedWithoutAHoverOrWhileAButtonIsHeld) {
    Scenario s({.screen = "rm_easy2"});
    // Takes a text that begins with "Damage" as the sign of a tooltip, as the figures of build
    // buttons and turrets alike have such a line. rfind with position 0 can match at the very
    // start only, which makes it a prefix test.
    auto explains = [](const Json& d) {
        for (const std::string& t : textsOf(d))
            if (t.rfind("Damage", 0) == 0) return true;
        return false;
    };
    s.run("create piercing_cannon 300 200\npointer 280 300\nstep 1\n");
    EXPECT_FALSE(explains(s.dump()));
    // A held button silences the tooltip on both kinds of target: the right one over a build
    // button here, the left one over a placed turret next. The right button is released in between
    // so that each press is tried alone.
    s.run("pointer @btn_posion_cannon\npress right\nstep 1\n");
    EXPECT_FALSE(explains(s.dump()));
    s.run("release right\npointer 300 200\npress left\nstep 1\n");
    EXPECT_FALSE(explains(s.dump()));
}

TEST(Tooltips, APlacedTurretShowsItsRangeAndFiguresAtItsLevel) {
    Scenario s({.screen = "rm_easy2"});
    // A freezing cannon at level 3, by two upgrades of its own.
    s.run(
        "set controller.money 1000\ncreate freezing_cannon 300 200\npointer 300 200\nclick\n"
        "pointer @upgrade\nclick\nclick\npointer 300 200\nstep 1\n");
    Json d = s.dump();
    // The rows under "Upgrade $33:" are indented by two spaces, which sets them apart from the
    // current figures. A changed figure is shown as old > new, such as 149 > 159, while the
    // slowing row gives the next level's values alone.
    expectDrawn(
        d, {"Freezing Cannon, level 3", "Damage 5-11", "Range 149", "Shot every 0.9 s",
            "Slows 67% for 1.8 s", "Aims at: nearest", "Upgrade $33:", "  Damage 5-11 > 6-13",
            "  Range 149 > 159", "  Shot every 0.9 s > 0.8 s", "  Slows 67% for 2 s", "Sell $105"});
    // The circle's radius must be the 149 that the text states, not the 159 of the next level, so
    // the drawn range and the told range cannot drift apart.
    bool range = false;
    for (const Json& c : Scenario::drawsOf(d, "circle"))
        range = range || (c["x"].get<double>() == 300 && c["r"].get<double>() == 149 &&
                          c["alpha"].get<double>() == 0.5);
    EXPECT_TRUE(range);
}

TEST(Tooltips, ATurretAtTheTopLevelSaysSo) {
    Scenario s({.screen = "rm_easy2"});
    // The level is set directly, without buying upgrades, and a hover without a click is enough.
    // The text ruled out below is what an upgrade heading would look like with a price of zero.
    s.run("create ultimatron 300 200\nset ultimatron.level 5\npointer 300 200\nstep 1\n");
    Json d = s.dump();
    expectDrawn(d, {"Ultimatron, level 5", "Top level"});
    EXPECT_FALSE(drew(d, "Upgrade $0:"));
}

TEST(Tooltips, UpgradeAndSellTellWhatTheyWouldDo) {
    Scenario s({.screen = "rm_easy2"});
    // The turret is selected first, since the upgrade and sell buttons act on the selection. Their
    // tooltips differ from the turret's own: the heading names the key, and the rows are not
    // indented.
    s.run("create piercing_cannon 300 200\npointer 300 200\nclick\npointer @upgrade\nstep 1\n");
    expectDrawn(s.dump(), {"Upgrade for $25 (key U)", "Damage 12-16 > 14-19", "Range 130 > 139",
                           "Shot every 2.5 s > 2.2 s"});
    s.run("pointer @sell\nstep 1\n");
    expectDrawn(s.dump(), {"Sell for $80 (key S)"});
}

}  // namespace
