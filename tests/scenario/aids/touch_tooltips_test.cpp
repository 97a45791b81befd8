// On a touch screen there is no hover: a finger held on a control explains it, and lifting the
// finger ends the explanation though the pointer stays where it was. No tooltip covers the
// open touch shop's row or its price captions.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

const testing_support::ScenarioOptions kPhone{
    .os = tr::Os::Android, .device = tr::DeviceClass::Phone, .screen = "rm_medium2"};

struct Area {
    double left, top, right, bottom;
    bool overlaps(const Json& r) const {
        return r["x1"].get<double>() <= right && left <= r["x2"].get<double>() &&
               r["y1"].get<double>() <= bottom && top <= r["y2"].get<double>();
    }
};

// The tooltips' panels in the last frame.
std::vector<Json> panelsOf(const Json& d) {
    std::vector<Json> out;
    for (const Json& r : Scenario::drawsOf(d, "rect"))
        if (r["color"].get<std::string>() == "#000000" && r["alpha"].get<double>() > 0.8)
            out.push_back(r);
    return out;
}

// The shop's four 64-pixel plates and the price captions from 60 pixels above them.
Area shopArea(const Json& d) {
    Area a{1e9, 1e9, -1e9, -1e9};
    for (const char* kind : {"object85", "object86", "object87", "object88"}) {
        const Json* e = Scenario::firstOf(d, kind);
        if (!e) throw std::runtime_error(std::string("the shop has no ") + kind);
        const double x = (*e)["x"].get<double>(), y = (*e)["y"].get<double>();
        a = {std::min(a.left, x - 22), std::min(a.top, y - 60), std::max(a.right, x + 63),
             std::max(a.bottom, y + 63)};
    }
    return a;
}

TEST(TouchTooltips, AFingerHeldExplainsAndLiftingItEndsTheExplanation) {
    Scenario s(kPhone);
    s.run("set buy 1\npointer @btn_posion_cannon\nstep 1\n");
    EXPECT_FALSE(drew(s.dump(), "Posion Cannon")) << "a resting pointer is no finger";
    s.run("press left\nstep 1\n");
    EXPECT_TRUE(drew(s.dump(), "Posion Cannon"));
    s.run("release left\nstep 1\n");
    EXPECT_FALSE(drew(s.dump(), "Posion Cannon"));
    s.run("step 5\n");
    EXPECT_FALSE(drew(s.dump(), "Posion Cannon"));
    // The same for the next-wave button and the speed cell.
    for (const char* at : {"@btn_nextwave", "520 15"}) {
        SCOPED_TRACE(at);
        s.run(std::string("pointer ") + at + "\npress left\nstep 1\n");
        EXPECT_FALSE(panelsOf(s.dump()).empty());
        s.run("release left\nstep 1\n");
        EXPECT_TRUE(panelsOf(s.dump()).empty());
    }
}

TEST(TouchTooltips, NoneCoversTheOpenShop) {
    struct Case {
        const char* what;
        std::string setUp;  // ends with a finger held down
    } cases[] = {
        {"a build button", "pointer @btn_piercing_cannon\npress left\nstep 1\n"},
        {"the dearest build button", "pointer @btn_ultimate\npress left\nstep 1\n"},
        {"the next-wave button", "pointer @btn_nextwave\npress left\nstep 1\n"},
        {"a shop button", "pointer @object88\npress left\nstep 1\n"},
        {"a turret above the shop",
         "create posion_cannon 600 240\nstep 1\npointer 600 240\npress left\nstep 1\n"},
        {"the aim control",
         "create posion_cannon 600 240\nstep 1\npointer 600 240\nclick\npointer 479 448\n"
         "press left\nstep 1\n"},
        {"the sell button",
         "create posion_cannon 600 240\nstep 1\npointer 600 240\nclick\npointer @sell\n"
         "press left\nstep 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s(kPhone);
        s.run("set controller.money 9000\nset buy 0\nstep 1\npointer @objBuy\nclick\n" + c.setUp);
        const Json d = s.dump();
        const std::vector<Json> panels = panelsOf(d);
        ASSERT_EQ(panels.size(), 1u) << "the finger explains what it holds";
        EXPECT_FALSE(shopArea(d).overlaps(panels[0]))
            << "panel " << panels[0]["x1"].get<double>() << "," << panels[0]["y1"].get<double>()
            << " to " << panels[0]["x2"].get<double>() << "," << panels[0]["y2"].get<double>();
    }
}

}  // namespace
