// The next-wave button's hover: what comes next, when, and whether an early call is refused.
#include <gtest/gtest.h>

#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

Json buttonSprite(const Json& d) {
    for (const Json& op : Scenario::drawsOf(d, "sprite"))
        if (op["sprite"].get<std::string>() == "spr_btn_nextwave") return op;
    throw std::runtime_error("the next-wave button was not drawn");
}

TEST(NextWave, HoverTellsTheNextWaveAndTheEarlyCall) {
    struct Case {
        const char* screen;
        std::vector<std::string> lines;
    } cases[] = {
        // Easy's clock and call both add 3 to the hit-point base 7: one wave, told once.
        {"rm_easy2",
         {"Wave 1 in 39 s", "3 androids, 10 hit points each", "Click or Space to call it now"}},
        // Medium's clock adds 4 to 8, its call 3.
        {"rm_medium2",
         {"Wave 1 in 29 s", "3 androids, 12 hit points each", "Click or Space to call it now",
          "Called now: 3 androids, 11 hit points each"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Scenario s({.screen = c.screen});
        s.run("pointer @btn_nextwave\nstep 1\n");
        Json d = s.dump();
        const std::vector<std::string> texts = textsOf(d);
        for (const std::string& l : c.lines)
            EXPECT_EQ(std::count(texts.begin(), texts.end(), l), 1) << l;
        EXPECT_EQ(buttonSprite(d)["xscale"].get<double>(), 1.08) << "hovered look";
        EXPECT_EQ(buttonSprite(d)["tint"].get<std::string>(), "#ffffff");
    }
}

TEST(NextWave, WhileAndroidsAreToComeTheCallIsShownRefused) {
    Scenario s({.screen = "rm_easy2"});
    s.run("key space\nstep 20\npointer @btn_nextwave\nstep 1\n");
    Json d = s.dump();
    EXPECT_TRUE(drew(d, "No early call: 2 androids still to come"));
    EXPECT_TRUE(drew(d, "Wave 2 in 39 s"));
    EXPECT_EQ(buttonSprite(d)["tint"].get<std::string>(), "#8c8c8c");
    EXPECT_EQ(buttonSprite(d)["xscale"].get<double>(), 1);
    // Off the button: dimmed still, and no tooltip.
    s.run("pointer 280 300\nstep 1\n");
    d = s.dump();
    EXPECT_EQ(buttonSprite(d)["tint"].get<std::string>(), "#8c8c8c");
    EXPECT_FALSE(drew(d, "Wave 2 in 39 s"));
}

}  // namespace
