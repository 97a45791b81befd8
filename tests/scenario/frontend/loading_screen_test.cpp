// The loading screen: its banner requests, "Loading", the Start button that comes after 150
// frames, and the way on to the battlefield the difficulty flags name.
#include <gtest/gtest.h>

#include "tests/scenario/frontend/menu_scenario.h"
#include "tests/support/case_names.h"

using namespace menu_test;

namespace {

// Checks the loading screen through a scripted game: which banners it asks for on each system,
// what it writes, and how it hands over to a battlefield. Each test starts a Scenario on
// rm_loading and compares the entities, draws, events or current screen in its dumps. A dump also
// drops the events gathered so far, so its place decides which events a later check sees. The
// Start button and the controller's own countdown both only stop the sounds when no difficulty
// flag is set.
struct BannerCase {
    tr::Os os;
    std::vector<std::vector<double>> banners;
};

std::string caseName(const BannerCase& c) {
    return testing_support::caseName(c.os);
}

class LoadingBanners : public testing::TestWithParam<BannerCase> {};

TEST_P(LoadingBanners, HidesBothBannersThenAsksForItsOwn) {
    Scenario s({.os = GetParam().os, .screen = "rm_loading"});
    std::vector<double> hidden;
    std::vector<std::vector<double>> shown;
    for (const Json& e : Scenario::eventsOf(s.dump(), "ad")) {
        if (e["op"].get<std::string>() == "hide") hidden.push_back(e["banner"].get<double>());
        if (e["op"].get<std::string>() == "banner") {
            std::vector<double> args;
            for (const Json& a : e["args"].get_ref<const Json::array_t&>())
                args.push_back(a.get<double>());
            shown.push_back(args);
        }
    }
    EXPECT_EQ(hidden, (std::vector<double>{0, 1}));
    // The title's own banner on iOS comes first.
    if (GetParam().os == tr::Os::Ios) shown.erase(shown.begin());
    // The whole list is compared, so a request too many fails as well as a missing one; the empty
    // list for tr::Os::Other means no request at all.
    EXPECT_EQ(shown, GetParam().banners);
}

INSTANTIATE_TEST_SUITE_P(Systems, LoadingBanners,
                         testing::Values(BannerCase{tr::Os::Android, {{200, 0, 1}}},
                                         BannerCase{tr::Os::Ios, {{1, 1, 1}}},
                                         BannerCase{tr::Os::Other, {}}),
                         testing_support::NameEachCase());

TEST(LoadingScreen, DrawsLoadingCentredInWhiteAndLeavesBlackBehind) {
    Scenario s({.screen = "rm_loading"});
    s.run("step 1");
    auto texts = Scenario::drawsOf(s.dump(), "text");
    ASSERT_EQ(texts.size(), 2u) << "both controllers write it";
    for (const Json& t : texts) {
        EXPECT_EQ(t["text"].get<std::string>(), "Loading");
        EXPECT_EQ(t["x"].get<double>(), 400);
        EXPECT_EQ(t["y"].get<double>(), 420);
        EXPECT_EQ(t["color"].get<std::string>(), "#ffffff");
        EXPECT_EQ(t["font"].get<std::string>(), "fnt_topUI");
        EXPECT_EQ(t["halign"].get<std::string>(), "center");
    }
    // Read once the frame is over: the white of the text is gone, while the centring stays on.
    EXPECT_EQ(s.world().drawState().color, tr::colors::black);
    EXPECT_EQ(s.world().drawState().halign, tr::HAlign::Center);
}

TEST(LoadingScreen, StartComesAfter150FramesAndOpensTheFirstFlaggedBattlefield) {
    Scenario s({.screen = "rm_loading"});
    // Run as 149 and then 1 to pin the exact frame: no button after 149, one after 150.
    s.run("step 149");
    EXPECT_EQ(Scenario::firstOf(s.dump(), "objStart"), nullptr);
    s.run("step 1");
    Json d = s.dump();
    auto starts = Scenario::entitiesOf(d, "objStart");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["x"].get<double>(), 400);
    EXPECT_EQ(starts[0]["y"].get<double>(), 475);

    // No difficulty chosen: every sound stops, the screen stays.
    s.run("pointer @objStart\nclick");
    // The dump before the click dropped the earlier sound events, so the exact list below holds
    // only what the click caused.
    d = s.dump();
    EXPECT_EQ(sounds(d), std::vector<std::string>{"stop_all:"});
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_loading");

    // Medium is looked for before hard.
    s.run("set mediumach 1\nset hardach 1\npointer @objStart\nclick");
    d = s.dump();
    EXPECT_EQ(sounds(d).front(), "stop_all:");
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_medium2");
}

TEST(LoadingScreen, TheLoadingControllerMovesOnByItselfAfterTenSeconds) {
    Scenario s({.screen = "rm_loading"});
    // 599 and 1 make 600 frames, ten seconds at 60 a second, and nothing is clicked on the way.
    s.run("set extremeach 1\nstep 599");
    EXPECT_EQ(s.dump()["screen"].get<std::string>(), "rm_loading");
    s.run("step 1");
    Json d = s.dump();
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_extreme3");

    // Without a flag it only stops the sounds.
    Scenario none({.screen = "rm_loading"});
    none.run("step 599");
    // Called only to drop the events of the first 599 frames, which would otherwise stand in the
    // exact sound list below.
    none.dump();
    none.run("step 1");
    d = none.dump();
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_loading");
    EXPECT_EQ(sounds(d), std::vector<std::string>{"stop_all:"});
}

TEST(LoadingScreen, TheLoadingControllersTimerZeroBringsAStartButton) {
    Scenario s({.screen = "rm_loading"});
    tr::Entity* ctrl = s.world().first("objLoadingCtrl");
    ASSERT_NE(ctrl, nullptr);
    // Three frames is far below the usual 150, so the button found below comes from this timer.
    ctrl->setTimer(0, 3);
    s.run("step 3");
    auto starts = Scenario::entitiesOf(s.dump(), "objStart");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["y"].get<double>(), 475);
}

}  // namespace
