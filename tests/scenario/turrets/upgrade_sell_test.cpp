// Upgrading and selling the selected turret: captions, prices, refunds and when nothing happens.
#include <gtest/gtest.h>

#include "tests/scenario/turrets/turret_scenario.h"

namespace {

using namespace turret_tests;

// Places a turret of `kind` at the free spot and selects it, with `gold` in the bank.
void selectNew(Scenario& s, const std::string& kind, double gold) {
    // The gold is set after the turret is placed and selected, so the test starts with exactly
    // that amount. The last step draws a frame with the selection in it.
    s.run("create " + kind + " 280 220\npointer 280 220\nclick\nset controller.money " +
          std::to_string(gold) + "\nstep 1\n");
}

// The caption drawn at a button's caption point in the last frame, or "".
std::string captionOf(const Json& d, const char* button) {
    // The button must exist in the dump, because its position is read for each text that is
    // compared.
    const Json* b = Scenario::firstOf(d, button);
    // The caption is recognised by its place, 22 left of and 60 above the button, and by its font.
    // The first match wins, and a hidden button gives the empty string.
    for (const auto& t : Scenario::drawsOf(d, "text"))
        if (t["x"].get<double>() == (*b)["x"].get<double>() - 22 &&
            t["y"].get<double>() == (*b)["y"].get<double>() - 60 &&
            t["font"].get<std::string>() == "spritefont")
            return t["text"].get<std::string>();
    return "";
}

bool drawn(const Json& d, const std::string& sprite) {
    for (const auto& op : Scenario::drawsOf(d, "sprite"))
        if (op["sprite"].get<std::string>() == sprite) return true;
    return false;
}

TEST(UpgradeSell, HiddenWithoutASelectionAndCaptionedWithOne) {
    Scenario s({.screen = "rm_easy2"});
    s.run("step 1\n");
    Json d = s.dump();
    EXPECT_FALSE(drawn(d, "spr_upgrade"));
    EXPECT_FALSE(drawn(d, "spr_sell"));

    // The second half uses a new match, so the first one shows the buttons with no selection ever
    // made.
    Scenario chosen({.screen = "rm_easy2"});
    selectNew(chosen, "piercing_cannon", 400);
    d = chosen.dump();
    EXPECT_TRUE(drawn(d, "spr_upgrade"));
    EXPECT_EQ(captionOf(d, "upgrade"), "$25");
    EXPECT_EQ(captionOf(d, "sell"), "$80");
    EXPECT_EQ(field(d, "upgrade", "price"), 25);
}

TEST(UpgradeSell, UpgradeNeedsTheWholePrice) {
    struct Case {
        double gold;
        // With 25 gold the price is met exactly and 0 is left. With 24 it is one short, so level,
        // gold and sound all stay as they were.
        double level, goldAfter;
        bool sound;
    } cases[] = {{25, 2, 0, true}, {24, 1, 24, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        Scenario s({.screen = "rm_easy2"});
        selectNew(s, "piercing_cannon", c.gold);
        // The result is thrown away on purpose: sounds are reported since the last dump, so this
        // keeps earlier ones out of the check below.
        s.dump();
        s.run("pointer @upgrade\nclick\n");
        Json d = s.dump();
        EXPECT_EQ(field(d, "piercing_cannon", "level"), c.level);
        EXPECT_EQ(money(d), c.goldAfter);
        EXPECT_EQ(played(d, "sndUpgrade"), c.sound);
        EXPECT_EQ(d["globals"]["upgradeach"].get<double>(), c.sound ? 1 : 0);
    }
}

TEST(UpgradeSell, FourUpgradesReachLevelFiveAndAFifthDoesNothing) {
    Scenario s({.screen = "rm_easy2"});
    selectNew(s, "piercing_cannon", 10000);
    // The pointer stays on the button, so each click is one upgrade. The first costs 25 and all
    // four together 124.
    s.run("pointer @upgrade\nclick\nclick\nclick\nclick\n");
    Json d = s.dump();
    EXPECT_EQ(field(d, "piercing_cannon", "level"), 5);
    EXPECT_EQ(money(d), 10000 - 124);
    EXPECT_EQ(captionOf(d, "upgrade"), "$0");
    s.run("click\n");
    d = s.dump();
    EXPECT_EQ(field(d, "piercing_cannon", "level"), 5);
    EXPECT_EQ(money(d), 10000 - 124);
    EXPECT_FALSE(played(d, "sndUpgrade"));
    // At the top level the price is the text "0", not a number as it was at level 1. field() reads
    // a number and would fail on it, so the value is read directly.
    EXPECT_EQ(Scenario::firstOf(d, "upgrade")->operator[]("fields")["price"].get<std::string>(),
              "0");
    // Sold at level 5: 140 back of the 224 paid in all.
    s.run("pointer @sell\nclick\n");
    // The bank ends at 10000 - 124 + 140 = 10016.
    EXPECT_EQ(money(s.dump()), 10000 - 124 + 140);
}

TEST(UpgradeSell, RefundAtEveryLevelOfEveryKind) {
    struct Row {
        const char* kind;
        // Indexed by level - 1, so the first entry is the refund of a turret that was never
        // upgraded.
        double refunds[5];
    } rows[] = {
        {"piercing_cannon", {80, 92, 105, 121, 140}},
        {"freezing_cannon", {80, 92, 105, 121, 140}},
        {"posion_cannon", {120, 137, 158, 182, 209}},
        {"stuning_cannon", {160, 184, 211, 243, 280}},
        {"teleporter", {960, 1104, 1269, 1460, 1679}},
        {"ultimatron", {4000, 4600, 5289, 6083, 6996}},
    };
    for (const auto& r : rows) {
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(std::string(r.kind) + " level " + std::to_string(level));
            Scenario s({.screen = "rm_easy2"});
            selectNew(s, r.kind, 100000);
            s.run("pointer @upgrade\n");
            // Reaching a level takes one click fewer than its number, so level 1 gets none and
            // level 5 gets four.
            for (int i = 1; i < level; ++i) s.run("click\n");
            Json d = s.dump();
            // A turret at the wrong level would be compared with another level's refund, so the
            // case stops here.
            ASSERT_EQ(field(d, r.kind, "level"), level);
            EXPECT_EQ(
                captionOf(d, "sell"),
                std::string("$").append(std::to_string(static_cast<int>(r.refunds[level - 1]))));
            // The gold is read after the upgrades and before the sale, so the difference is the
            // refund alone, whatever the upgrades cost.
            double before = money(d);
            s.run("pointer @sell\nclick\n");
            d = s.dump();
            EXPECT_EQ(money(d) - before, r.refunds[level - 1]);
            EXPECT_TRUE(Scenario::entitiesOf(d, r.kind).empty());
        }
    }
}

TEST(UpgradeSell, SellingHidesBothButtonsInTheSameFrameAndLeavesUpgradeachAlone) {
    Scenario s({.screen = "rm_easy2"});
    // With no gold at the start, the 120 found later is exactly the refund of an unupgraded
    // turret.
    selectNew(s, "posion_cannon", 0);
    // Press and release fall in separate frames, and the dump comes one step after the release. A
    // button still drawn in that frame would be caught.
    s.run("pointer @sell\npress left\nstep 1\nrelease left\nstep 1\n");
    Json d = s.dump();
    EXPECT_TRUE(Scenario::entitiesOf(d, "posion_cannon").empty());
    EXPECT_EQ(selection(d), tr::kNoEntity);
    EXPECT_EQ(money(d), 120);
    EXPECT_FALSE(drawn(d, "spr_upgrade"));
    EXPECT_FALSE(drawn(d, "spr_sell"));
    EXPECT_EQ(d["globals"]["upgradeach"].get<double>(), 0);
    // A release on the hidden buttons does nothing.
    s.run("click\npointer @upgrade\nclick\n");
    // The first click falls on the sell button, where the pointer still is, and the second on
    // upgrade. An unchanged bank shows that there was no second refund.
    EXPECT_EQ(money(s.dump()), 120);
}

TEST(UpgradeSell, UpgradedStatsShowInTheRecord) {
    Scenario s({.screen = "rm_easy2"});
    selectNew(s, "freezing_cannon", 10000);
    s.run("pointer @upgrade\nclick\n");
    Json d = s.dump();
    // This refers into the dump, so d has to stay unchanged while the fields are read.
    const Json& f = (*Scenario::firstOf(d, "freezing_cannon"))["fields"];
    EXPECT_EQ(f["mindamage"].get<double>(), 4);
    EXPECT_EQ(f["difference"].get<double>(), 6);
    EXPECT_EQ(f["range"].get<double>(), 139);
    // The rate is a fraction that may carry a rounding error, so it is compared within a few units
    // of the last place, while the other numbers are whole.
    EXPECT_DOUBLE_EQ(f["rate"].get<double>(), 0.92);
    EXPECT_EQ(f["freeze"].get<double>(), 1);
    EXPECT_EQ(f["freezefor"].get<double>(), 99);
    // The turret's own price rises with its level. The refund table gives 92 for this kind at
    // level 2, which is 80 percent of 115.
    EXPECT_EQ(f["price"].get<double>(), 115);
    EXPECT_EQ(f["bulletspeed"].get<double>(), 6);
    EXPECT_EQ(f["name"].get<std::string>(), "Freezing Cannon");
}

}  // namespace
