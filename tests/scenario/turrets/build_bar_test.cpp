// The build bar's hover looks and price captions.
#include <gtest/gtest.h>

#include "common/layout.h"
#include "tests/scenario/turrets/turret_scenario.h"

namespace {

using namespace turret_tests;

// Where the build bar's buttons stand is screen data: the n-th one's top-left corner.
constexpr double barX(int n) {
    // Buttons are counted from 0, so barX(0) is kBuildBarX itself and barX(5) is the last of the
    // six.
    return game::layout::kBuildBarX + n * game::layout::kBuildBarStep;
}
constexpr double kBarY = game::layout::kBuildBarY;

struct DrawnText {
    std::string text, font;
    double x, y;
};

std::vector<DrawnText> drawnTexts(const Json& d) {
    std::vector<DrawnText> out;
    for (const auto& t : Scenario::drawsOf(d, "text"))
        out.push_back({t["text"].get<std::string>(), t["font"].get<std::string>(),
                       t["x"].get<double>(), t["y"].get<double>()});
    return out;
}

bool hasText(const Json& d, const DrawnText& want) {
    // Text, font and position must all match exactly, so a caption one pixel away or in another
    // font counts as not drawn.
    for (const auto& t : drawnTexts(d))
        if (t.text == want.text && t.font == want.font && t.x == want.x && t.y == want.y)
            return true;
    return false;
}

// The frames at which a sprite was drawn at (x, y) in the last frame.
std::vector<double> framesOf(const Json& d, const std::string& sprite, double x, double y) {
    // Frames stay in drawing order with repeats kept: {1, 1} means the sprite was drawn twice at
    // that spot, and an empty list means it was not drawn there.
    std::vector<double> out;
    for (const auto& op : Scenario::drawsOf(d, "sprite"))
        if (op["sprite"].get<std::string>() == sprite && op["x"].get<double>() == x &&
            op["y"].get<double>() == y)
            out.push_back(op["frame"].get<double>());
    return out;
}

TEST(BuildBar, StandsAlongTheBottomEdgeOfEveryBattlefield) {
    // Listed from left to right: entry i is expected at barX(i), so the order matters.
    const char* buttons[] = {"btn_piercing_cannon", "btn_freezing_cannon", "btn_posion_cannon",
                             "btn_stuning_tower",   "btn_teleporter",      "btn_ultimate"};
    for (const char* screen : {"rm_easy2", "rm_medium2", "rm_hard3", "rm_extreme3"}) {
        Scenario s({.screen = screen});
        Json d = s.dump();
        for (int i = 0; i < 6; ++i) {
            const Json* b = Scenario::firstOf(d, buttons[i]);
            // Ends the test before a null pointer is dereferenced below.
            ASSERT_NE(b, nullptr) << screen << " " << buttons[i];
            EXPECT_EQ((*b)["x"].get<double>(), barX(i));
            EXPECT_EQ((*b)["y"].get<double>(), kBarY);
        }
        EXPECT_NE(Scenario::firstOf(d, "upgrade"), nullptr) << screen;
        EXPECT_NE(Scenario::firstOf(d, "sell"), nullptr) << screen;
    }
}

TEST(BuildBar, HoverShowsFrameOneAndThePriceCaption) {
    Scenario s({.screen = "rm_easy2"});
    // The step is needed because a dump's drawings are those of the last frame, so the hover look
    // shows only after one has run with the pointer there.
    s.run("pointer @btn_freezing_cannon\nstep 1\n");
    Json d = s.dump();
    EXPECT_EQ(framesOf(d, "spr_btn_freezing_cannon", barX(1), kBarY), std::vector<double>{1});
    // The "$" and the amount are two separate texts, 10 px apart: one at barX(1) - 7, the other at
    // barX(1) + 3.
    EXPECT_TRUE(hasText(d, {"$", "fnt_Achievements", barX(1) - 7, kBarY - 40}));
    EXPECT_TRUE(hasText(d, {"100", "fnt_Achievements", barX(1) + 3, kBarY - 40}));

    s.run("pointer @btn_teleporter\nstep 1\n");
    d = s.dump();
    // With the pointer gone, the first button must drop back to frame 0 and lose its caption in
    // the same frame in which the other gains one.
    EXPECT_EQ(framesOf(d, "spr_btn_freezing_cannon", barX(1), kBarY), std::vector<double>{0});
    // This caption uses a smaller font and sits 10 px below the button's top edge, not 40 px above
    // it.
    EXPECT_TRUE(hasText(d, {"1200", "fnt_smalltext", barX(4), kBarY + 10}));
    EXPECT_FALSE(hasText(d, {"$", "fnt_Achievements", barX(1) - 7, kBarY - 40}));

    // Held down, the button shows its plain look and no caption.
    s.run("press left\nstep 1\n");
    d = s.dump();
    EXPECT_EQ(framesOf(d, "spr_btn_teleporter", barX(4), kBarY), std::vector<double>{0});
    EXPECT_FALSE(hasText(d, {"1200", "fnt_smalltext", barX(4), kBarY + 10}));
}

TEST(BuildBar, PiercingButtonSwitchesOnEnterAndShowsItsTurret) {
    Scenario s({.screen = "rm_easy2"});
    s.run("pointer @btn_piercing_cannon\nstep 1\n");
    Json d = s.dump();
    EXPECT_EQ(field(d, "btn_piercing_cannon", "in1"), 1);
    // Its own frame, then the hover frame over it.
    EXPECT_EQ(framesOf(d, "spr_btn_piercing_cannon", barX(0), kBarY), (std::vector<double>{1, 1}));
    // The turret picture is placed 32 px right and down from the button's corner and changes frame
    // together with the button.
    EXPECT_EQ(framesOf(d, "spr_redturret", barX(0) + 32, kBarY + 32), std::vector<double>{1});
    EXPECT_TRUE(hasText(d, {"100", "fnt_Achievements", barX(0) + 3, kBarY - 40}));

    s.run("pointer 320 200\nstep 1\n");
    d = s.dump();
    // Away from the button both draws remain, and both fall back to frame 0.
    EXPECT_EQ(framesOf(d, "spr_btn_piercing_cannon", barX(0), kBarY), (std::vector<double>{0, 0}));
    EXPECT_EQ(framesOf(d, "spr_redturret", barX(0) + 32, kBarY + 32), std::vector<double>{0});
}

}  // namespace
