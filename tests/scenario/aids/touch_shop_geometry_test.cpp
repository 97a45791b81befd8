// On a phone the touch shop's plates sit under their bodies, and a tap lands where a plate is
// drawn: checked from the sprite manifest and where the shop stands.
#include <gtest/gtest.h>

#include "runtime/draw/sprites.h"
#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

// Screen rectangle whose right and bottom edges lie just past the last pixel, so right - left is
// the width. holds counts shared edges as inside, hence a rectangle holds itself.
struct Rect {
    double left, top, right, bottom;
    double cx() const { return (left + right) / 2; }
    double cy() const { return (top + bottom) / 2; }
    bool holds(const Rect& o) const {
        return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
    }
};

// Where a sprite op lands on the screen, from the manifest's size and origin.
Rect drawnRect(const Json& op) {
    const tr::SpriteInfo& s = tr::sprites().info(tr::spriteId(op["sprite"].get<std::string>()));
    // A sprite is scaled about its origin, so the origin's offset is scaled along with the size.
    // For example, a sprite 64 wide with its origin at 22, drawn at x = 100 with scale 0.5, runs
    // from 100 - 11 = 89 to 89 + 32 = 121.
    const double sx = op["xscale"].get<double>(), sy = op["yscale"].get<double>();
    const double l = op["x"].get<double>() - s.originX * sx,
                 t = op["y"].get<double>() - s.originY * sy;
    return {l, t, l + s.width * sx, t + s.height * sy};
}

// An entity's tap area: its sprite's hit box around its position.
Rect hitRect(const Json& e) {
    const tr::SpriteInfo& s = tr::sprites().info(tr::spriteId(e["sprite"].get<std::string>()));
    // The box's right and bottom are the last pixels inside it, so 1 is added to get the same kind
    // of edge as drawnRect: a box from 0 to 63 is 64 wide. The entity's scale is not applied.
    const double l = e["x"].get<double>() - s.originX, t = e["y"].get<double>() - s.originY;
    return {l + s.boxLeft, t + s.boxTop, l + s.boxRight + 1, t + s.boxBottom + 1};
}

// Pairs of button object and the body sprite drawn on it. The order matters: the buying test looks
// up the expected turret by the same index.
const char* kShop[][2] = {{"object85", "spr_redturretbody"},
                          {"object86", "spr_blueturretbody"},
                          {"object87", "spr_greenturretbody"},
                          {"object88", "spr_purpleturretbody"}};

const testing_support::ScenarioOptions kPhone{
    .os = tr::Os::Android, .device = tr::DeviceClass::Phone, .screen = "rm_easy2"};

void openShop(Scenario& s) {
    // The toggle flips the shop, so it is first put into the closed state; one click then opens it
    // whatever the state was before. The step in between lets the screen take up the closed state.
    s.run("set buy 0\nstep 1\npointer @objBuy\nclick\n");
}

TEST(TouchShopGeometry, EachPlateLiesUnderItsBodyAndIsItsTapArea) {
    Scenario s(kPhone);
    openShop(s);
    // The pass without hover has to come first: the pointer still rests on the toggle then,
    // whereas the second pass moves it from button to button.
    for (bool hovered : {false, true}) {
        for (const auto& [kind, body] : kShop) {
            SCOPED_TRACE(std::string(kind) + (hovered ? " hovered" : ""));
            if (hovered) s.run(std::string("pointer @") + kind + "\nstep 1\n");
            Json d = s.dump();
            const Json* button = Scenario::firstOf(d, kind);
            ASSERT_NE(button, nullptr);
            const double x = (*button)["x"].get<double>(), y = (*button)["y"].get<double>();
            // Plate and body are both drawn at the button's own position, so the search by place
            // finds exactly this button's pair. The sizes are asserted before index 0 is used.
            auto plates = spritesAt(d, (*button)["sprite"].get<std::string>(), x, y);
            auto bodies = spritesAt(d, body, x, y);
            ASSERT_EQ(plates.size(), 1u) << "one plate, nothing beside it";
            ASSERT_EQ(bodies.size(), 1u);
            const Rect plate = drawnRect(plates[0]), drawnBody = drawnRect(bodies[0]);
            EXPECT_TRUE(plate.holds(drawnBody));
            // Half a pixel is allowed because an odd-sized body cannot sit exactly in the middle
            // of an even-sized plate: 45 in 64 leaves 9 pixels on one side and 10 on the other.
            EXPECT_NEAR(drawnBody.cx(), plate.cx(), 0.5);
            EXPECT_NEAR(drawnBody.cy(), plate.cy(), 0.5);
            const Rect tap = hitRect(*button);
            // Exact equality on all four sides: a tap area larger than the plate would take taps
            // meant for its neighbour, a smaller one would leave dead edges on the plate.
            EXPECT_EQ(tap.left, plate.left);
            EXPECT_EQ(tap.top, plate.top);
            EXPECT_EQ(tap.right, plate.right);
            EXPECT_EQ(tap.bottom, plate.bottom);
        }
    }
}

TEST(TouchShopGeometry, ATapAnywhereOnAPlateBuysItsKind) {
    const char* turrets[] = {"piercing_cannon", "freezing_cannon", "posion_cannon",
                             "stuning_cannon"};
    for (int i = 0; i < 4; ++i) {
        // Offsets from the top left corner, used for x and y alike: 3 lands near that corner and
        // 60 near the opposite one of a 64-pixel plate.
        for (double corner : {3.0, 60.0}) {
            SCOPED_TRACE(std::string(kShop[i][0]) + " at " + std::to_string(corner));
            // A new scenario for each tap, since buying changes the match and the count of 1 would
            // no longer hold for the second corner.
            Scenario s(kPhone);
            openShop(s);
            const Json d = s.dump();
            const Json* b = Scenario::firstOf(d, kShop[i][0]);
            ASSERT_NE(b, nullptr);
            const Rect plate = hitRect(*b);
            // The finger is pressed and not lifted: the turret must exist already while the finger
            // is down, not after a full click.
            s.run("pointer " + std::to_string(plate.left + corner) + " " +
                  std::to_string(plate.top + corner) + "\npress left\nstep 1\n");
            EXPECT_EQ(count(s.dump(), turrets[i]), 1);
        }
    }
}

TEST(TouchShopGeometry, TheToggleFramesItsBodiesBesideItsLabel) {
    Scenario s(kPhone);
    openShop(s);
    Json d = s.dump();
    const Json* toggle = Scenario::firstOf(d, "objBuy");
    ASSERT_NE(toggle, nullptr);
    auto own = spritesAt(d, "spr_buy", (*toggle)["x"].get<double>(), (*toggle)["y"].get<double>());
    ASSERT_EQ(own.size(), 1u);
    const Rect panel = drawnRect(own[0]);
    // Starts at the panel's lower edge and moves up to the highest body found, so the final check
    // measures the free strip between the panel's top and the row.
    double bodiesTop = panel.bottom;
    for (const auto& [kind, body] : kShop) {
        for (const Json& op : Scenario::drawsOf(d, "sprite")) {
            // The shop's buttons use the same body sprites, so the name alone does not tell whose
            // draw it is. Those at scale 1 are taken for the toggle's and must lie within its
            // panel; other scales are passed over.
            if (op["sprite"].get<std::string>() != body || op["xscale"].get<double>() != 1)
                continue;
            const Rect r = drawnRect(op);
            EXPECT_TRUE(panel.holds(r)) << body;
            bodiesTop = std::min(bodiesTop, r.top);
        }
    }
    // The label's strip above the row of bodies.
    EXPECT_GE(bodiesTop - panel.top, 16);
}

}  // namespace
