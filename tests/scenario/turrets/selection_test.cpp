// Selecting a placed turret, how it looks, and every way a selection ends.
#include <gtest/gtest.h>

#include "tests/scenario/turrets/turret_scenario.h"

namespace {

using namespace turret_tests;

// Two placed turrets; the first one selected by a click.
void selectFirstOfTwo(Scenario& s) {
    // The pointer must be moved before the click, because a click acts where the pointer is. It
    // stays on the first turret at (320, 200) afterwards, and later cases rely on that when they
    // click without moving it.
    s.run(
        "create piercing_cannon 320 200\ncreate freezing_cannon 100 200\npointer 320 200\nclick\n");
}

TEST(Selection, AClickOnAPlacedTurretSelectsItAndShowsItsRange) {
    Scenario s({.screen = "rm_easy2"});
    selectFirstOfTwo(s);
    Json d = s.dump();
    const Json& t = *Scenario::firstOf(d, "piercing_cannon");
    EXPECT_EQ(t["fields"]["selected"].get<double>(), 1);
    EXPECT_EQ(selection(d), t["id"].get<double>());
    EXPECT_EQ(field(d, "freezing_cannon", "selected"), 0);

    // The circle and the level number fade with this counter. It is read from the same dump as the
    // draws, so the alphas can be compared exactly: a counter of 52 must give 52 / 100.
    double troll = t["fields"]["troll"].get<double>();
    bool enlarged = false, circle = false, level = false;
    // One pass over the frame's draws raises a flag for each look that is found, so the order of
    // drawing does not matter and other draws are ignored.
    for (const auto& op : d["draws"].get_ref<const Json::array_t&>()) {
        // The kind of draw is tested first, so the condition stops before it reads fields that
        // belong to sprites alone.
        if (op["op"].get<std::string>() == "sprite" &&
            op["sprite"].get<std::string>() == "spr_redturret" &&
            op["xscale"].get<double>() == 1.25 && op["alpha"].get<double>() == 0.75)
            enlarged = true;
        // The radius is the range of a new piercing cannon. The targeting tests meet the same
        // limit, where a target at 130 is kept and one at 131 is not.
        if (op["op"].get<std::string>() == "circle" && op["x"].get<double>() == 320 &&
            op["r"].get<double>() == 130 && op["alpha"].get<double>() == troll / 100 &&
            op["color"].get<std::string>() == "#ffffff")
            circle = true;
        // The level is written 10 pixels below the turret's own y: 200 + 10 = 210.
        if (op["op"].get<std::string>() == "text" && op["text"].get<std::string>() == "1" &&
            op["x"].get<double>() == 320 && op["y"].get<double>() == 210 &&
            op["color"].get<std::string>() == "#ffff00" &&
            op["font"].get<std::string>() == "fnt_smalltext" &&
            op["alpha"].get<double>() == troll / 100)
            level = true;
    }
    EXPECT_TRUE(enlarged);
    EXPECT_TRUE(circle);
    EXPECT_TRUE(level);
}

TEST(Selection, EndsInEveryWayTheGameEndsIt) {
    struct Case {
        const char* how;
        const char* commands;
        // The expected flag of each turret, or -1e9, which is what field() answers when no entity
        // of that kind is left, as after the sale.
        double piercingSelected, freezingSelected;
        bool noneSelected;
    } cases[] = {
        {"left press on empty ground", "pointer 320 120\nclick\n", 0, 0, true},
        {"right press, even on the turret", "click right\n", 0, 0, true},
        {"a build button buys a preview", "pointer @btn_freezing_cannon\npress left\nstep 1\n", 0,
         0, true},
        {"another turret is selected", "pointer 100 200\nclick\n", 0, 1, false},
        {"the turret is sold", "pointer @sell\nclick\n", -1e9, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case gets its own match, so a selection ended by one case cannot help the next one
        // pass.
        Scenario s({.screen = "rm_easy2"});
        selectFirstOfTwo(s);
        s.run(c.commands);
        Json d = s.dump();
        EXPECT_EQ(field(d, "piercing_cannon", "selected"), c.piercingSelected);
        EXPECT_EQ(field(d, "freezing_cannon", "selected"), c.freezingSelected);
        // The selection is kept in two places, the turret's flag and the controller's id, and both
        // must agree. The one case that leaves something selected picks the freezing cannon, so
        // the other branch looks up that id.
        if (c.noneSelected)
            EXPECT_EQ(selection(d), tr::kNoEntity);
        else
            EXPECT_EQ(selection(d),
                      Scenario::firstOf(d, "freezing_cannon")->operator[]("id").get<double>());
    }
}

TEST(Selection, KeptByAClickOnTheSelectedTurretAndByARefusedPurchase) {
    // Build controls belong to btn_parent, so a press on one leaves the selection to its own
    // action, which clears it only when a preview is bought.
    struct Case {
        const char* how;
        // The first case needs no pointer command because the pointer is still on the turret. The
        // other two lower the gold first, so the button is pressed but nothing can be paid for.
        const char* commands;
    } cases[] = {
        {"click on the selected turret", "click\n"},
        {"purchase refused for gold",
         "set controller.money 10\npointer @btn_piercing_cannon\nclick\n"},
        {"upgrade button", "set controller.money 0\npointer @upgrade\nclick\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Scenario s({.screen = "rm_easy2"});
        selectFirstOfTwo(s);
        s.run(c.commands);
        Json d = s.dump();
        // The flag alone would not notice a controller that had let go of the turret, so the id is
        // compared as well.
        EXPECT_EQ(field(d, "piercing_cannon", "selected"), 1);
        EXPECT_EQ(selection(d),
                  Scenario::firstOf(d, "piercing_cannon")->operator[]("id").get<double>());
    }
}

}  // namespace
