// Buying and placing a turret: the preview, where it may stand, when gold moves, cancelling.
#include <gtest/gtest.h>

#include "tests/scenario/turrets/turret_scenario.h"

namespace {

using namespace turret_tests;

TEST(Placement, PressDragReleasePlacesOnAFreeSpotAndPaysThen) {
    Scenario s({.screen = "rm_easy2"});
    s.run(dragPiercingTo(kFreeX, kFreeY));
    Json d = s.dump();
    ASSERT_EQ(Scenario::entitiesOf(d, "piercing_cannon").size(), 1u);
    EXPECT_EQ(field(d, "piercing_cannon", "active"), 0);
    EXPECT_EQ(field(d, "piercing_cannon", "coll_path"), 0);
    EXPECT_EQ(money(d), 400) << "nothing is paid for a preview";

    s.run("release left\nstep 1\n");
    d = s.dump();
    const Json& t = *Scenario::firstOf(d, "piercing_cannon");
    EXPECT_EQ(t["fields"]["active"].get<double>(), 1);
    EXPECT_EQ(t["x"].get<double>(), kFreeX);
    EXPECT_EQ(t["y"].get<double>(), kFreeY);
    EXPECT_EQ(t["fields"]["selected"].get<double>(), 0) << "the placing release does not select";
    EXPECT_EQ(money(d), 300);
    EXPECT_TRUE(played(d, "snd_drill"));
    EXPECT_EQ(d["globals"]["redturretach"].get<double>(), 1);

    // A placed turret stays where it is.
    s.run("pointer 100 200\nstep 3\n");
    EXPECT_EQ(Scenario::firstOf(s.dump(), "piercing_cannon")->operator[]("x").get<double>(),
              kFreeX);
}

// Whether the last frame drew the piercing cannon's preview red.
bool drawnBlocked(const Json& d) {
    for (const auto& op : Scenario::drawsOf(d, "sprite"))
        if (op["sprite"].get<std::string>() == "spr_redturret" &&
            op["tint"].get<std::string>() == "#ff0000" && op["alpha"].get<double>() == 0.75)
            return true;
    return false;
}

TEST(Placement, RefusedOnTheRoadAndOnAnotherTurret) {
    struct Case {
        const char* what;
        double x, y;
        const char* before;
    } cases[] = {
        {"road", kRoadX, kRoadY, ""},
        // Overlapping a placed turret's hit box without covering its centre.
        {"turret", kFreeX + 20, kFreeY, "create posion_cannon 280 220\n"},
        // Only the square overlaps the turret, 28 px away: the hit boxes do not touch.
        {"turret's square", kFreeX + 28, kFreeY, "create posion_cannon 280 220\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s({.screen = "rm_easy2"});
        s.run(c.before);
        s.run(dragPiercingTo(c.x, c.y));
        EXPECT_TRUE(drawnBlocked(s.dump()));
        s.run("release left\nstep 1\n");
        Json d = s.dump();
        const Json* t = Scenario::firstOf(d, "piercing_cannon");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ((*t)["fields"]["active"].get<double>(), 0);
        EXPECT_EQ(money(d), 400);
        EXPECT_FALSE(played(d, "snd_drill"));
        EXPECT_TRUE(drawnBlocked(d));
        // The steady range circle of a preview, and the drawing state it leaves.
        bool circle = false;
        for (const auto& op : Scenario::drawsOf(d, "circle"))
            if (op["r"].get<double>() == 130 && op["alpha"].get<double>() == 0.75) circle = true;
        EXPECT_TRUE(circle);
    }
}

TEST(Placement, AReleaseRightAfterMovingOntoTheRoadIsRefused) {
    // The begin-frame test of the release frame sees the road and leaves the flag alone; the
    // road's contact after the move has already set it.
    for (const char* kind : {"piercing_cannon", "teleporter", "ultimatron"}) {
        SCOPED_TRACE(kind);
        Scenario s({.screen = "rm_easy2"});
        s.run(std::string("create ") + kind + " 580 410\nset " + kind +
              ".active 0\npointer 580 410\nstep 2\n");
        ASSERT_EQ(field(s.dump(), kind, "coll_path"), 0);
        s.run("pointer 650 250\nstep 1\nrelease left\nstep 1\n");
        Json d = s.dump();
        EXPECT_EQ(field(d, kind, "active"), 0);
        EXPECT_EQ(money(d), 400);
    }
}

TEST(Placement, SceneryAndControlsBlockByKind) {
    struct Case {
        const char* what;
        const char* kind;
        double x, y;
        bool placed;
    } cases[] = {
        {"piercing cannon on a tree", "piercing_cannon", 330, 205, false},
        {"electrocannon on a rock", "stuning_cannon", 590, 100, false},
        {"piercing cannon on the next-wave button", "piercing_cannon", 740, 452, false},
        {"teleporter on the upgrade button", "teleporter", 464, 448, false},
        {"ultimatron on the build bar", "ultimatron", 300, 440, false},
        // The two dear kinds are not kept off the scenery.
        {"teleporter on a tree", "teleporter", 330, 205, true},
        // Low enough on the rock to stay clear of the match menu controls above it.
        {"ultimatron on a rock", "ultimatron", 720, 84, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s({.screen = "rm_easy2"});
        std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
        s.run(std::string("create ") + c.kind + " " + at + "\nset " + c.kind +
              ".active 0\npointer " + at + "\nstep 3\n");
        EXPECT_EQ(field(s.dump(), c.kind, "coll_path"), c.placed ? 0 : 1);
        s.run("click\n");
        EXPECT_EQ(field(s.dump(), c.kind, "active"), c.placed ? 1 : 0);
    }
}

TEST(Placement, AClickOnABuildButtonLeavesThePreviewFollowingThePointer) {
    for (const char* button : {"btn_piercing_cannon", "btn_teleporter"}) {
        SCOPED_TRACE(button);
        Scenario s({.screen = "rm_easy2"});
        // A release-bought kind needs a second click to try placing where it was bought.
        s.run("set controller.money 5000\npointer @" + std::string(button) + "\nclick\nclick\n");
        Json d = s.dump();
        EXPECT_EQ(money(d), 5000);
        auto turrets = d["entities"].get_ref<const Json::array_t&>();
        int previews = 0;
        for (const auto& e : turrets)
            if (e["fields"].contains("coll_path")) {
                EXPECT_EQ(e["fields"]["active"].get<double>(), 0) << e["kind"].get<std::string>();
                ++previews;
            }
        EXPECT_EQ(previews, 1);
        // Dragged off the bar it places as usual.
        s.run("pointer 280 220\nstep 2\nclick\n");
        EXPECT_LT(money(s.dump()), 5000);
    }
}

TEST(Placement, ThePreviewIsPlacedWhereThePreviousUpdateLeftIt) {
    Scenario s({.screen = "rm_easy2"});
    s.run("pointer @btn_piercing_cannon\npress left\nstep 1\n");
    // It jumped onto a free spot in this frame's update: the test of that frame saw the button.
    s.run("pointer 280 220\nstep 1\n");
    // Released one frame later, over the same spot, after the test found it clear.
    s.run("release left\nstep 1\n");
    EXPECT_EQ(field(s.dump(), "piercing_cannon", "active"), 1);
}

TEST(Placement, TheFrameThatCreatesAPreviewCannotPlaceIt) {
    Scenario s({.screen = "rm_easy2"});
    // Press and release in one frame, on the button and on the new preview's hit box.
    s.run("pointer 12 416\npress left\nrelease left\nstep 1\n");
    Json d = s.dump();
    ASSERT_EQ(Scenario::entitiesOf(d, "piercing_cannon").size(), 1u);
    EXPECT_EQ(field(d, "piercing_cannon", "active"), 0);
    EXPECT_EQ(money(d), 400);
}

TEST(Placement, DearKindsAreBoughtOnReleaseAndPlacedByALaterRelease) {
    Scenario s({.screen = "rm_easy2"});
    s.run("set controller.money 1200\npointer @btn_teleporter\npress left\nstep 1\n");
    EXPECT_TRUE(Scenario::entitiesOf(s.dump(), "teleporter").empty()) << "a press buys nothing";
    s.run("release left\nstep 1\n");
    Json d = s.dump();
    ASSERT_EQ(Scenario::entitiesOf(d, "teleporter").size(), 1u);
    EXPECT_EQ(field(d, "teleporter", "active"), 0);
    s.run("pointer 280 220\nstep 3\nclick\n");
    d = s.dump();
    EXPECT_EQ(field(d, "teleporter", "active"), 1);
    EXPECT_EQ(money(d), 0);
    EXPECT_FALSE(played(d, "snd_drill")) << "the teleporter is placed silently";
    EXPECT_EQ(d["globals"]["redturretach"].get<double>(), 0);
}

TEST(Placement, UltimatronNeedsTheWholeWideSquareClear) {
    // A placed posion cannon at (280, 220) has its hit box from x 267 to 292: the ultimatron's
    // square, x - 48 to x + 47, reaches its last column from x = 340 and clears it from 341,
    // while the ultimatron's own hit box (x - 26 to x + 25) stays clear of it at both.
    const char* kCannon = "create posion_cannon 280 220\n";
    struct Case {
        const char* what;
        const char* kind;
        double x, y;
        const char* before;
        double blocked;
    } cases[] = {
        // 40 px beside the road the small square is clear but the 96 px one is not.
        {"ultimatron beside the road", "ultimatron", 320, 260, "", 1},
        {"electrocannon beside the road", "stuning_cannon", 320, 260, "", 0},
        {"square just over the cannon's box", "ultimatron", 340, 220, kCannon, 1},
        {"square just clear of the cannon's box", "ultimatron", 341, 220, kCannon, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s({.screen = "rm_easy2"});
        const std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
        s.run(std::string(c.before) + "create " + c.kind + " " + at + "\nset " + c.kind +
              ".active 0\npointer " + at + "\nstep 2\n");
        EXPECT_EQ(field(s.dump(), c.kind, "coll_path"), c.blocked);
    }
}

TEST(Placement, RefusalMarkerAtOneGoldShort) {
    struct Case {
        double gold;
        size_t previews, markers;
    } cases[] = {{99, 0, 1}, {100, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        Scenario s({.screen = "rm_easy2"});
        s.run("set controller.money " + std::to_string(c.gold) +
              "\npointer @btn_piercing_cannon\npress left\nstep 1\n");
        Json d = s.dump();
        EXPECT_EQ(Scenario::entitiesOf(d, "piercing_cannon").size(), c.previews);
        auto markers = Scenario::entitiesOf(d, "not");
        ASSERT_EQ(markers.size(), c.markers);
        if (!markers.empty()) {
            EXPECT_EQ(markers[0]["x"].get<double>(), 400);
            EXPECT_EQ(markers[0]["y"].get<double>(), 240);
        }
    }
}

TEST(Placement, EveryShortPressAddsAMarkerThatPlaysOnceAndGoes) {
    Scenario s({.screen = "rm_easy2"});
    s.run("set controller.money 50\npointer @btn_piercing_cannon\nclick\nclick\n");
    EXPECT_EQ(Scenario::entitiesOf(s.dump(), "not").size(), 2u);
    s.run("step 20\n");  // eight frames at half rate
    EXPECT_TRUE(Scenario::entitiesOf(s.dump(), "not").empty());
}

TEST(Placement, APressOverAPreviewStillUnderThePointerBuysNothing) {
    Scenario s({.screen = "rm_easy2"});
    s.run("set controller.money 5000\npointer @btn_teleporter\nclick\nstep 1\n");
    ASSERT_EQ(Scenario::entitiesOf(s.dump(), "teleporter").size(), 1u);
    // The preview now stands under the pointer, over the button.
    s.run("click\n");
    EXPECT_EQ(Scenario::entitiesOf(s.dump(), "teleporter").size(), 1u);
}

TEST(Placement, RightReleaseCancelsAPreview) {
    Scenario s({.screen = "rm_easy2"});
    s.run(dragPiercingTo(kFreeX, kFreeY));
    s.run("release left\nstep 1\n");  // placed
    s.run(dragPiercingTo(100, 200));
    s.run("click right\n");
    Json d = s.dump();
    auto turrets = Scenario::entitiesOf(d, "piercing_cannon");
    ASSERT_EQ(turrets.size(), 1u) << "the preview is gone, the placed one stays";
    EXPECT_EQ(turrets[0]["fields"]["active"].get<double>(), 1);
    EXPECT_TRUE(played(d, "turret_cancel"));
    EXPECT_EQ(money(d), 300);
    // A right release on a placed turret does nothing to it.
    s.run("pointer 280 220\nclick right\n");
    EXPECT_EQ(Scenario::entitiesOf(s.dump(), "piercing_cannon").size(), 1u);
}

}  // namespace
