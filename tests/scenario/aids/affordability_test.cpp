// Dimmed while the gold is short of the price, lit from the frame it is enough.
#include <gtest/gtest.h>

#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

constexpr const char* kLit = "#ffffff";
constexpr const char* kDim = "#8c8c8c";
constexpr const char* kVeil = "#2a2e36";

// The veils drawn over dimmed controls in the last frame.
std::vector<Json> veilsOf(const Json& d) {
    std::vector<Json> out;
    for (const Json& op : Scenario::drawsOf(d, "rect"))
        if (op["color"].get<std::string>() == kVeil) out.push_back(op);
    return out;
}

bool veiled(const Json& d, double x, double y) {
    for (const Json& v : veilsOf(d))
        if (v["x1"].get<double>() <= x && x <= v["x2"].get<double>() &&
            v["y1"].get<double>() <= y && y <= v["y2"].get<double>())
            return true;
    return false;
}

// The tints of the sprites a control drew at its position.
std::vector<std::string> tintsAt(const Json& d, const std::string& sprite, double x, double y) {
    std::vector<std::string> out;
    for (const Json& op : spritesAt(d, sprite, x, y)) out.push_back(op["tint"].get<std::string>());
    return out;
}

TEST(Affordability, BuildButtonsAtExactlyThePriceAndOneBelow) {
    struct Case {
        const char* sprite;
        double x, price;
    } cases[] = {
        {"spr_btn_piercing_cannon", 11, 100}, {"spr_btn_freezing_cannon", 79, 100},
        {"spr_btn_posion_cannon", 147, 150},  {"spr_btn_stuning_tower", 215, 200},
        {"spr_btn_teleporter", 283, 1200},    {"spr_btn_ultimate", 351, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        Scenario s({.screen = "rm_easy2"});
        s.run("set controller.money " + std::to_string(c.price - 1) + "\nstep 1\n");
        auto tints = tintsAt(s.dump(), c.sprite, c.x, 412);
        ASSERT_FALSE(tints.empty());
        for (const auto& t : tints) EXPECT_EQ(t, kDim);
        EXPECT_TRUE(veiled(s.dump(), c.x + 32, 412 + 32));
        // Lit in the very frame the gold reaches the price.
        s.run("set controller.money " + std::to_string(c.price) + "\nstep 1\n");
        for (const auto& t : tintsAt(s.dump(), c.sprite, c.x, 412)) EXPECT_EQ(t, kLit);
        EXPECT_FALSE(veiled(s.dump(), c.x + 32, 412 + 32));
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
    const double x = (*up)["x"].get<double>(), y = (*up)["y"].get<double>();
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
    for (const Json& op : spritesAt(d, "spr_greenturretbody", (*poison)["x"].get<double>(),
                                    (*poison)["y"].get<double>()))
        EXPECT_EQ(op["tint"].get<std::string>(), kDim);
    for (const Json& op : spritesAt(d, "spr_redturretbody", (*piercing)["x"].get<double>(),
                                    (*piercing)["y"].get<double>()))
        EXPECT_EQ(op["tint"].get<std::string>(), kLit);
}

// With no gold at all, the six build buttons, the four shop buttons and the upgrade button all
// look alike: the same tint on every sprite they drew and one veil of the same colour and
// opacity over each.
TEST(Affordability, EveryUnaffordableButtonDimsTheSameWay) {
    Scenario s({.device = tr::DeviceClass::Phone, .screen = "rm_easy2"});
    s.run(
        "set buy 0\nstep 1\npointer @objBuy\nclick\ncreate piercing_cannon 300 200\n"
        "pointer 300 200\nclick\nset controller.money 0\npointer 300 120\nstep 1\n");
    const Json d = s.dump();
    const char* controls[] = {"btn_piercing_cannon",
                              "btn_freezing_cannon",
                              "btn_posion_cannon",
                              "btn_stuning_tower",
                              "btn_teleporter",
                              "btn_ultimate",
                              "object85",
                              "object86",
                              "object87",
                              "object88",
                              "upgrade"};
    std::vector<Json> veils = veilsOf(d);
    EXPECT_EQ(veils.size(), std::size(controls));
    for (const Json& v : veils)
        EXPECT_DOUBLE_EQ(v["alpha"].get<double>(), veils.front()["alpha"].get<double>());
    for (const char* kind : controls) {
        SCOPED_TRACE(kind);
        const Json* e = Scenario::firstOf(d, kind);
        ASSERT_NE(e, nullptr);
        const double x = (*e)["x"].get<double>(), y = (*e)["y"].get<double>();
        bool drewSprite = false;
        for (const Json& op : Scenario::drawsOf(d, "sprite")) {
            if (op["x"].get<double>() != x || op["y"].get<double>() != y) continue;
            drewSprite = true;
            EXPECT_EQ(op["tint"].get<std::string>(), kDim) << op["sprite"].get<std::string>();
        }
        EXPECT_TRUE(drewSprite);
        // The buttons stand by their top-left corner, the upgrade control by its centre.
        const bool corner = std::string(kind) != "upgrade";
        EXPECT_TRUE(veiled(d, corner ? x + 32 : x, corner ? y + 32 : y));
    }
}

}  // namespace
