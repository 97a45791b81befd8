// The touch shop: only on phone-class devices, opened and closed by its toggle.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenario/turrets/turret_scenario.h"

namespace {

using namespace turret_tests;

// The order is that of the buttons on the screen from left to right, and the position check below
// depends on it.
const char* kShopKinds[] = {"object85", "object86", "object87", "object88"};

size_t shopButtons(const Json& d) {
    // A kind with no entities adds nothing, so a total of 0 means that the shop is closed.
    size_t n = 0;
    for (const char* k : kShopKinds) n += Scenario::entitiesOf(d, k).size();
    return n;
}

TEST(TouchShop, AbsentOffPhones) {
    Scenario s({.screen = "rm_easy2"});
    // The toggle exists when the screen opens and is gone after the first step, so its absence can
    // only be tested once a frame has run.
    EXPECT_NE(Scenario::firstOf(s.dump(), "objBuy"), nullptr);
    s.run("step 1\n");
    EXPECT_EQ(Scenario::firstOf(s.dump(), "objBuy"), nullptr);
}

TEST(TouchShop, OpensSilentlyAndClosesWithAClickOnAPhone) {
    Scenario s({.device = tr::DeviceClass::Phone, .screen = "rm_easy2"});
    // The flag is cleared before the first step so that the shop starts closed and the click opens
    // it.
    s.run("set buy 0\nstep 1\npointer @objBuy\nclick\n");
    Json d = s.dump();
    const Json& toggle = *Scenario::firstOf(d, "objBuy");
    EXPECT_EQ(toggle["frame"].get<double>(), 1);
    EXPECT_EQ(d["globals"]["buy"].get<double>(), 1);
    EXPECT_FALSE(played(d, "snd_button1"));
    // The four buttons stand 90 pixels apart, at -180, -90, 0 and 90 from the toggle.
    double dx = -180;
    for (const char* k : kShopKinds) {
        SCOPED_TRACE(k);
        const Json* b = Scenario::firstOf(d, k);
        // The pointer is read on the next lines, so a missing button has to end the test here.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ((*b)["x"].get<double>(), toggle["x"].get<double>() + dx);
        EXPECT_EQ((*b)["y"].get<double>(), toggle["y"].get<double>() - 100);
        dx += 90;
    }
    // On a phone the prices always show.
    auto shown = texts(d);
    // Three prices are enough for four buttons, since the search only asks that each text is drawn
    // at least once.
    for (const char* price : {"$100", "$150", "$200"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), price), shown.end()) << price;

    // The pointer is still on the toggle, so the same click now closes the shop. The new dump
    // replaces the data that toggle refers to, which is why the button is looked up again below.
    s.run("click\n");
    d = s.dump();
    EXPECT_EQ(shopButtons(d), 0u);
    EXPECT_EQ(Scenario::firstOf(d, "objBuy")->operator[]("frame").get<double>(), 0);
    EXPECT_EQ(d["globals"]["buy"].get<double>(), 0);
    EXPECT_TRUE(played(d, "snd_button1"));
}

TEST(TouchShop, ShopButtonsBuyAndOnlyTheFirstKeepsTheSelection) {
    struct Case {
        const char* button;
        const char* turret;
        bool keepsSelection;
    } cases[] = {{"object85", "piercing_cannon", true}, {"object88", "stuning_cannon", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Scenario s({.device = tr::DeviceClass::Phone, .screen = "rm_easy2"});
        s.run("set buy 0\ncreate freezing_cannon 320 200\npointer 320 200\nclick\n");
        // The button is pressed but not released, and one step lets it react, so the purchase is
        // still a preview when the dump is taken.
        s.run("pointer @objBuy\nclick\npointer @" + std::string(c.button) +
              "\npress left\nstep 1\n");
        Json d = s.dump();
        // The bought kind differs from the selected freezing cannon, so the single entity found
        // must be the new preview.
        auto made = Scenario::entitiesOf(d, c.turret);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]["fields"]["active"].get<double>(), 0);
        EXPECT_EQ(field(d, "freezing_cannon", "selected"), c.keepsSelection ? 1 : 0);
        EXPECT_EQ(selection(d) != tr::kNoEntity, c.keepsSelection);
    }
}

}  // namespace
