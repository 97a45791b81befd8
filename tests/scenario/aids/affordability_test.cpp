// Dimmed while the gold is short of the price, lit from the frame it is enough.
#include <gtest/gtest.h>

#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

constexpr const char* kLit = "#ffffff";
constexpr const char* kDim = "#6a6a6a";

// The tints of the sprites a control drew at its position.
std::vector<std::string> tintsAt(const Json& d, const std::string& sprite, double x, double y) {
    std::vector<std::string> out;
    for (const Json& op : spritesAt(d, sprite, x, y)) out.push_back(op["tint"].str());
    return out;
}

TEST(Affordability, BuildButtonsAtExactlyThePriceAndOneBelow) {
    struct Case {
        const char* sprite;
        double x, price;
    } cases[] = {
        {"spr_btn_piercing_cannon", 8, 100}, {"spr_btn_freezing_cannon", 76, 100},
        {"spr_btn_posion_cannon", 144, 150}, {"spr_btn_stuning_tower", 212, 200},
        {"spr_btn_teleporter", 280, 1200},   {"spr_btn_ultimate", 348, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        Scenario s({.screen = "rm_easy2"});
        s.run("set controller.money " + std::to_string(c.price - 1) + "\nstep 1\n");
        auto tints = tintsAt(s.dump(), c.sprite, c.x, 412);
        ASSERT_FALSE(tints.empty());
        for (const auto& t : tints) EXPECT_EQ(t, kDim);
        // Lit in the very frame the gold reaches the price.
        s.run("set controller.money " + std::to_string(c.price) + "\nstep 1\n");
        for (const auto& t : tintsAt(s.dump(), c.sprite, c.x, 412)) EXPECT_EQ(t, kLit);
    }
}

TEST(Affordability, TheUpgradeButtonFollowsTheNextUpgradesPrice) {
    Scenario s({.screen = "rm_easy2"});
    s.run(
        "create piercing_cannon 300 200\npointer 300 200\nclick\nset controller.money 24\n"
        "pointer 280 300\nstep 1\n");
    const Json shown = s.dump();
    const Json* up = Scenario::firstOf(shown, "upgrade");
    ASSERT_NE(up, nullptr);
    const double x = (*up)["x"].num(), y = (*up)["y"].num();
    EXPECT_EQ(tintsAt(s.dump(), "spr_upgrade", x, y), std::vector<std::string>{kDim});
    s.run("set controller.money 25\nstep 1\n");
    EXPECT_EQ(tintsAt(s.dump(), "spr_upgrade", x, y), std::vector<std::string>{kLit});
    // Nothing left to buy at the top level, whatever the gold.
    s.run("set piercing_cannon.level 5\nset controller.money 9000\nstep 2\n");
    EXPECT_EQ(tintsAt(s.dump(), "spr_upgrade", x, y), std::vector<std::string>{kDim});
}

TEST(Affordability, TheTouchShopsButtonsToo) {
    Scenario s({.device = tr::DeviceClass::Phone, .screen = "rm_easy2"});
    s.run("set buy 0\nstep 1\npointer @objBuy\nclick\nset controller.money 149\nstep 1\n");
    Json d = s.dump();
    const Json* poison = Scenario::firstOf(d, "object87");
    const Json* piercing = Scenario::firstOf(d, "object85");
    ASSERT_TRUE(poison && piercing);
    for (const Json& op :
         spritesAt(d, "spr_greenturretbody", (*poison)["x"].num(), (*poison)["y"].num()))
        EXPECT_EQ(op["tint"].str(), kDim);
    for (const Json& op :
         spritesAt(d, "spr_redturretbody", (*piercing)["x"].num(), (*piercing)["y"].num()))
        EXPECT_EQ(op["tint"].str(), kLit);
}

}  // namespace
