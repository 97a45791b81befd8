// Reading the battlefield: outlined texts (but not on the toasts' light panels), and the no-entry
// badge on every blocked preview.
#include <gtest/gtest.h>

#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

// A spot on the easy road, and one clear of road, scenery and controls.
constexpr const char* kOnRoad = "320 300";
constexpr const char* kFree = "280 220";

// Counts badge draws in the dumped frame instead of returning a yes or no, so a badge drawn twice
// fails the expectation of 1 just as a missing one does.
int badges(const Json& d) {
    int n = 0;
    for (const Json& op : Scenario::drawsOf(d, "sprite"))
        n += op["sprite"].get<std::string>() == "spr_not";
    return n;
}

TEST(Readability, EveryKindShowsTheBadgeWhileBlockedAndKeepsItsTint) {
    const char* kinds[] = {"piercing_cannon", "freezing_cannon", "posion_cannon",
                           "stuning_cannon",  "teleporter",      "ultimatron"};
    // Setting active to 0 turns the created turret into a preview that goes where the pointer is;
    // the three steps let it get there and judge the ground before the frame is dumped.
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        Scenario s({.screen = "rm_easy2"});
        s.run(std::string("create ") + kind + " " + kOnRoad + "\nset " + kind +
              ".active 0\npointer " + kOnRoad + "\nstep 3\n");
        Json d = s.dump();
        // The field is asserted before the picture: if the preview did not count itself as
        // blocked, a missing badge would say nothing about the drawing.
        ASSERT_EQ(Scenario::firstOf(d, kind)->operator[]("fields")["coll_path"].get<double>(), 1);
        EXPECT_EQ(badges(d), 1);
        // Both the tint and the alpha of 0.75 must be on one and the same sprite draw; two draws
        // having one each do not count.
        bool red = false;
        for (const Json& op : Scenario::drawsOf(d, "sprite"))
            red = red ||
                  (op["tint"].get<std::string>() == "#ff0000" && op["alpha"].get<double>() == 0.75);
        EXPECT_TRUE(red) << "the red tint stays";
        // The same preview moves on to clear ground, so this half also shows that the badge goes
        // away again and is not fixed when the preview is made.
        s.run(std::string("pointer ") + kFree + "\nstep 3\n");
        d = s.dump();
        ASSERT_EQ(Scenario::firstOf(d, kind)->operator[]("fields")["coll_path"].get<double>(), 0);
        EXPECT_EQ(badges(d), 0);
    }
}

TEST(Readability, TextsOverTheBattlefieldAreOutlinedTheSpriteFontHasItsOwn) {
    for (const char* screen : {"rm_easy2", "rm_medium2", "rm_hard3", "rm_extreme3"}) {
        SCOPED_TRACE(screen);
        Scenario s({.screen = screen});
        // A level number, a caption in fnt_Achievements and the HUD in the sprite font.
        s.run("create piercing_cannon 300 200\npointer @btn_freezing_cannon\nstep 1\n");
        Json d = s.dump();
        // A text is picked out by content, font and exact place, since a string as short as "1"
        // can be drawn more than once in a frame. The "1" at (300, 210) is the level number 10
        // pixels below the turret made at (300, 200).
        struct Want {
            std::string text, font;
            double x, y;
            bool outlined;
        } wants[] = {{"1", "fnt_smalltext", 300, 210, true},
                     {"$", "fnt_Achievements", 72, 372, true},
                     {"400", "spritefont", 70, 5, false}};
        for (const Want& w : wants) {
            SCOPED_TRACE(w.text);
            // The vector has to be a named local: found points into it and is still read after the
            // search loop.
            const std::vector<Json> texts = Scenario::drawsOf(d, "text");
            const Json* found = nullptr;
            for (const Json& t : texts)
                if (t["text"].get<std::string>() == w.text &&
                    t["font"].get<std::string>() == w.font && t["x"].get<double>() == w.x &&
                    t["y"].get<double>() == w.y)
                    found = &t;
            ASSERT_NE(found, nullptr);
            // Compared with the wanted value, not just expected to be true, so an outline turning
            // up on the sprite font's "400" fails as well. The colour is read further down only
            // for the texts that should have one.
            EXPECT_EQ(found->contains("outline"), w.outlined);
            if (w.outlined) {
                EXPECT_EQ((*found)["outline"].get<std::string>(), "#000000");
            }
        }
    }
}

TEST(Readability, AToastsDarkTextOnItsLightPanelHasNoOutline) {
    for (const char* toast : {"objAchElite", "objAch5000", "objAchNoUPG35"}) {
        SCOPED_TRACE(toast);
        Scenario s({.screen = "rm_hard3"});
        // A turret's level number beside it is still outlined in the same frame.
        s.run(std::string("create piercing_cannon 300 200\ncreate ") + toast + " 16 400\nstep 1\n");
        // The two popup fonts mark a toast's own text. The counts keep the loop from passing on an
        // empty frame: onToast must reach 2, and at least one other text must have an outline,
        // which shows that outlining is on in this very frame.
        int onToast = 0, outlined = 0;
        for (const Json& t : Scenario::drawsOf(s.dump(), "text")) {
            const std::string font = t["font"].get<std::string>();
            if (font == "fnt_achpopup" || font == "fnt_achpopup2") {
                ++onToast;
                EXPECT_FALSE(t.contains("outline")) << t["text"].get<std::string>();
            } else if (font != "spritefont") {
                outlined += t.contains("outline");
            }
        }
        EXPECT_EQ(onToast, 2) << "the heading and the title";
        EXPECT_GT(outlined, 0);
    }
}

TEST(Readability, TheTitleScreenIsLeftAsItIs) {
    // No screen is named here, so the scenario stays on the one it starts with. The check that
    // texts exist comes first because the loop over an empty list would pass.
    Scenario s({.os = tr::Os::Android});
    s.run("step 1\n");
    auto texts = Scenario::drawsOf(s.dump(), "text");
    ASSERT_FALSE(texts.empty());
    for (const Json& t : texts) EXPECT_FALSE(t.contains("outline")) << t["text"].get<std::string>();
}

}  // namespace
