// The achievements and statistics screen over the title menu: what it writes and lights, and
// the three ways it closes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "runtime/number_text.h"
#include "tests/scenario/frontend/menu_scenario.h"
#include "tests/support/case_names.h"

using namespace menu_test;
using testing_support::TempDir;

namespace {

// One expected text with its place and font. The text is either the literal words or, for a
// statistic, the name under which checkScreen looks up the value to expect.
struct Line {
    double x, y;
    const char* text;
    const char* font;
};

// Everything the screen writes, in drawing order, with the view at the screen's origin.
const Line kTexts[] = {
    {333, 20, "Achievements", "fnt_achpopup3"},
    {180, 60, "All Difficulties", "fnt_achtext"},
    {180, 75, "Destroy an elite enemy", "fnt_Achievements"},
    {180, 100, "Destroy a large tank", "fnt_Achievements"},
    {180, 125, "Reach wave 60 on easy", "fnt_Achievements"},
    {180, 150, "Reach wave 50 on medium", "fnt_Achievements"},
    {180, 175, "Reach wave 40 on hard", "fnt_Achievements"},
    {180, 200, "Reach wave 30 on extreme", "fnt_Achievements"},
    {180, 225, "Reach wave 35 without upgrading turrets", "fnt_Achievements"},
    {180, 260, "Medium and above", "fnt_achtext"},
    {180, 275, "Aquire 5000 unspent gold in one match", "fnt_Achievements"},
    {180, 300, "Reach wave 30 using only blue turrets", "fnt_Achievements"},
    {180, 325, "Reach wave 30 using only red turrets", "fnt_Achievements"},
    {180, 350, "Reach wave 30 using only green turrets", "fnt_Achievements"},
    {10, 60, "Highest Wave", "fnt_achtext"},
    {10, 85, "Easy", "fnt_smalltext"},
    {110, 85, "highwaveeasy", "fnt_smalltext"},
    {10, 110, "Medium", "fnt_smalltext"},
    {110, 110, "highwavemedium", "fnt_smalltext"},
    {10, 135, "Hard", "fnt_smalltext"},
    {110, 135, "highwavehard", "fnt_smalltext"},
    {10, 160, "Extreme", "fnt_smalltext"},
    {110, 160, "highwaveextreme", "fnt_smalltext"},
    {10, 185, "Total Money", "fnt_achtext"},
    {10, 210, "In one round", "fnt_smalltext"},
    {110, 210, "goldinonematch", "fnt_smalltext"},
    {10, 235, "All time", "fnt_smalltext"},
    {110, 235, "totalgold", "fnt_smalltext"},
    {10, 260, "Enemies Killed", "fnt_achtext"},
    {10, 285, "Android", "fnt_smalltext"},
    {110, 285, "soldierkilled", "fnt_smalltext"},
    {10, 310, "Elite", "fnt_smalltext"},
    {110, 310, "elitekilled", "fnt_smalltext"},
    {10, 335, "Large Tank", "fnt_smalltext"},
    {110, 335, "bosskilled", "fnt_smalltext"},
};

// Star rows from the view's top, in the order Ach1 to Ach11.
const double kStarRows[] = {74, 99, 124, 149, 174, 199, 274, 299, 324, 349, 224};

// The controller's draw calls: everything drawn over the panels.
std::vector<Json> screenDraws(const Json& d) {
    // Starts again at each statistics panel, so what remains is the operations after the last one.
    // Without such a panel in the dump, all operations are returned, and the count check in
    // checkScreen would then expose the extras.
    std::vector<Json> out;
    for (const Json& op : d["draws"].get_ref<const Json::array_t&>()) {
        if (op["op"].get<std::string>() == "sprite" &&
            op["sprite"].get<std::string>() == "spr_stats_panel")
            out.clear();
        else
            out.push_back(op);
    }
    return out;
}

// Compares the whole screen with the table. The stars map holds one sprite name for each
// achievement, with Ach1 at index 0. The ASSERT checks leave only this function, so a caller goes
// on after a failure.
void checkScreen(const Json& d, const std::map<std::string, std::string>& values,
                 const std::vector<std::string>& stars) {
    auto ops = screenDraws(d);
    // There are 35 texts and 11 stars, so exactly 46 operations are expected. Checking this first
    // catches a missing or additional one before the positions are compared.
    ASSERT_EQ(ops.size(), std::size(kTexts) + 11);
    // Texts first up to the stars, then the statistics: find the stars among them.
    size_t text = 0, star = 0;
    // Two separate counters walk the texts and the stars, so each kind is checked in its own order
    // and the point at which the stars appear between the texts does not matter.
    for (const Json& op : ops) {
        if (op["op"].get<std::string>() == "sprite") {
            // Stops before a twelfth star could index past the ends of the two star lists.
            ASSERT_LT(star, 11u);
            EXPECT_EQ(op["sprite"].get<std::string>(), stars[star]) << "Ach" << star + 1;
            EXPECT_EQ(op["x"].get<double>(), 580);
            // A star sits one pixel above its text line: Ach1's text is at 75 and its star at 74.
            // Ach11 is last in number but belongs to the upper group, so its row of 224 comes
            // after 349.
            EXPECT_EQ(op["y"].get<double>(), kStarRows[star]) << "Ach" << star + 1;
            ++star;
            continue;
        }
        const Line& l = kTexts[text++];
        // A text found in the map is replaced by its value, so "highwaveeasy" becomes "61" for
        // such a profile. A text that is not in the map is expected as it stands, which covers the
        // headings and labels.
        std::string want = values.count(l.text) ? values.at(l.text) : l.text;
        EXPECT_EQ(op["text"].get<std::string>(), want);
        EXPECT_EQ(op["x"].get<double>(), l.x) << want;
        EXPECT_EQ(op["y"].get<double>(), l.y) << want;
        EXPECT_EQ(op["font"].get<std::string>(), l.font) << want;
        EXPECT_EQ(op["color"].get<std::string>(), "#000000") << want;
        EXPECT_EQ(op["halign"].get<std::string>(), "left") << want;
    }
    EXPECT_EQ(star, 11u);
}

// Names all nine statistics of the text table. If one were left out, checkScreen would expect its
// name on the screen instead of a number.
const std::map<std::string, std::string> kAllZero = {
    {"highwaveeasy", "0"},    {"highwavemedium", "0"}, {"highwavehard", "0"},
    {"highwaveextreme", "0"}, {"goldinonematch", "0"}, {"totalgold", "0"},
    {"soldierkilled", "0"},   {"elitekilled", "0"},    {"bosskilled", "0"}};

TEST(AchievementsScreen, OpensOverTheMenuWithBackAlone) {
    Scenario s;
    openAchievements(s);
    s.dump();
    // Clicks where the title menu's achievements button was. If it still reacted, the check below
    // would find two of an entity instead of one.
    s.run("pointer @objAchievementsBT\nclick");  // hidden now: no second copy
    Json d = s.dump();
    EXPECT_EQ(d["globals"]["achievepopup"].get<double>(), 1);
    // Comparing the complete set shows both that Back has appeared and that the buttons for play
    // and achievements are gone.
    EXPECT_EQ(shownButtons(d), (std::set<std::string>{"objBack", "objOptions", "objMoreGames"}));
    struct Where {
        const char* kind;
        double x, y;
    };
    for (Where w : {Where{"objAchievementsController", 0, 0}, Where{"objAchievements", 49, 10},
                    Where{"objStatistics", 0, 10}}) {
        auto all = Scenario::entitiesOf(d, w.kind);
        // Has to stop the test when it fails, because the position checks read the first element.
        ASSERT_EQ(all.size(), 1u) << w.kind;
        EXPECT_EQ(all[0]["x"].get<double>(), w.x) << w.kind;
        EXPECT_EQ(all[0]["y"].get<double>(), w.y) << w.kind;
    }
}

// The Scenario gets no data folder of its own, so nothing has been earned or counted. Missing
// entries must appear as 0 and not as blanks.
TEST(AchievementsScreen, WithNoProfileEveryStarIsDarkAndEveryValueZero) {
    Scenario s;
    openAchievements(s);
    s.run("step 1");
    checkScreen(s.dump(), kAllZero, std::vector<std::string>(11, "SprAchieve0"));
}

TEST(AchievementsScreen, ShowsTheProfilesValuesAndLightsAnyNonZeroAchievement) {
    TempDir dir;
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the Scenario below reads it. The odd values are deliberate: 2, 0.5 and -1 would stay dark if
    // the screen tested for exactly 1, cut the value to a whole number or asked for a positive
    // one.
    std::ofstream(dir.file("TDData.ini"))
        << "[Achievements]\nAch2=1\nAch7=2\nAch11=0.5\nAch9=-1\n"
           "[Statistics]\nStat1=61\nStat2=50\nStat3=40\nStat4=33\nStat5=5200\nStat6=123456\n"
           "Stat7=412\nStat8=17\nStat9=3\n";
    Scenario s({.dataDir = dir.path()});
    openAchievements(s);
    s.run("step 1");
    std::vector<std::string> stars(11, "SprAchieve0");
    // Achievement numbers start at 1 and the list at 0, so Ach2 lights stars[1].
    for (int lit : {2, 7, 9, 11}) stars[static_cast<size_t>(lit - 1)] = "SprAchieve1";
    checkScreen(s.dump(),
                {{"highwaveeasy", "61"},
                 {"highwavemedium", "50"},
                 {"highwavehard", "40"},
                 {"highwaveextreme", "33"},
                 {"goldinonematch", "5200"},
                 {"totalgold", "123456"},
                 {"soldierkilled", "412"},
                 {"elitekilled", "17"},
                 {"bosskilled", "3"}},
                stars);
}

TEST(AchievementsScreen, WritesStatisticsPastEveryIntegerTypeInFull) {
    // A profile edited by hand, or years of play, can hold any double; the screen shows
    // it rounded down, every digit, never a wrapped or negative number.
    TempDir dir;
    // The values lie past the limits in turn. 9.3e18 and its negative are outside a signed 64-bit
    // integer, and 18446744073709551616 is 2 to the power of 64, one more than an unsigned one can
    // hold. 2.5 checks the rounding.
    std::ofstream(dir.file("TDData.ini"))
        << "[Statistics]\nStat1=9.3e18\nStat2=-9.3e18\nStat3=1e21\nStat4=1e308\n"
           "Stat5=-1e308\nStat6=18446744073709551616\nStat7=2.5\n";
    Scenario s({.dataDir = dir.path()});
    openAchievements(s);
    s.run("step 1");
    // Stat8 and Stat9 are not in the file, so they keep the zeros this map begins with.
    std::map<std::string, std::string> values = kAllZero;
    values["highwaveeasy"] = "9300000000000000000";
    values["highwavemedium"] = "-9300000000000000000";
    values["highwavehard"] = "1000000000000000000000";
    // 1e308 has no exact double, so its digits are not simply a 1 and zeros. The expected text
    // comes from the number formatter, where the shorter values are written out by hand.
    values["highwaveextreme"] = tr::wholeNumberText(1e308);
    values["goldinonematch"] = "-" + tr::wholeNumberText(1e308);
    values["totalgold"] = "18446744073709551616";
    values["soldierkilled"] = "2";
    // Since that text comes from a helper, its length is checked separately: 1e308 has 309 digits,
    // so a shortened or exponent form would fail here.
    ASSERT_EQ(values["highwaveextreme"].size(), 309u);
    checkScreen(s.dump(), values, std::vector<std::string>(11, "SprAchieve0"));
}

struct PanelCase {
    const char* panel;
    double x, y;  // a point on it away from every menu button
};

// The panel names hold only letters, so they can serve as GoogleTest case names unchanged.
std::string caseName(const PanelCase& c) {
    return c.panel;
}

class AchievementsPanelTouch : public testing::TestWithParam<PanelCase> {};

// The button is still held when the state is read, which proves that the press closes the screen
// and that no release is needed.
TEST_P(AchievementsPanelTouch, ClosesTheScreenSilentlyOnThePress) {
    Scenario s;
    openAchievements(s);
    s.run("pointer " + std::to_string(GetParam().x) + " " + std::to_string(GetParam().y) +
          "\npress left\nstep 1");
    Json d = s.dump();
    // All three entities have to go together. A panel left behind would go on covering the menu.
    for (const char* kind : {"objAchievementsController", "objAchievements", "objStatistics"})
        EXPECT_EQ(Scenario::firstOf(d, kind), nullptr) << kind;
    EXPECT_EQ(d["globals"]["achievepopup"].get<double>(), 0);
    EXPECT_EQ(shownButtons(d),
              (std::set<std::string>{"objCampaign", "objArcade", "objAchievementsBT", "objOptions",
                                     "objMoreGames"}))
        << "the main menu is back in the frame of the press";
    EXPECT_TRUE(sounds(d).empty());
    // The release is checked too, because the menu's buttons are active again by then. The points
    // were chosen away from them, so nothing should react.
    s.run("release left\nstep 1");
    EXPECT_TRUE(sounds(s.dump()).empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, AchievementsPanelTouch,
                         testing::Values(PanelCase{"objAchievements", 600, 40},
                                         PanelCase{"objStatistics", 80, 200}),
                         testing_support::NameEachCase());

TEST(AchievementsScreen, TheReleaseEndingAPanelTouchReachesTheButtonBeneath) {
    // Arcade lies under the achievements panel: the touch closes the screen, its release
    // then opens the difficulty menu.
    Scenario s;
    openAchievements(s);
    // The click is a press followed by a release at the same point. The press is taken by the
    // panel, and by the time of the release Arcade is shown again and receives it.
    s.run("pointer @objArcade\nclick");
    Json d = s.dump();
    EXPECT_EQ(Scenario::firstOf(d, "objAchievements"), nullptr);
    EXPECT_EQ(d["globals"]["arcadeselected"].get<double>(), 1);
    // A single click sound is expected, which shows that only one of the two things touched made a
    // noise.
    EXPECT_EQ(clicks(d), 1u) << "Arcade's click; the panel is silent";
    EXPECT_TRUE(shownButtons(d).count("objEasyBT"));
}

TEST(AchievementsScreen, BackClosesItWithAClick) {
    Scenario s;
    openAchievements(s);
    s.run("pointer @objBack\nclick");
    Json d = s.dump();
    for (const char* kind : {"objAchievementsController", "objAchievements", "objStatistics"})
        EXPECT_EQ(Scenario::firstOf(d, kind), nullptr) << kind;
    EXPECT_EQ(d["globals"]["achievepopup"].get<double>(), 0);
    // Back's own release must not reach a button of the returning menu as the panel's does, so no
    // difficulty menu may open.
    EXPECT_EQ(d["globals"]["arcadeselected"].get<double>(), 0);
    // The full list is compared, so the click has to be heard exactly once and with no other
    // sound.
    EXPECT_EQ(sounds(d), std::vector<std::string>{"play:snd_button1"});
    EXPECT_TRUE(shownButtons(d).count("objArcade"));
    EXPECT_TRUE(Scenario::eventsOf(d, "file").empty()) << "the screen changes nothing";
}

}  // namespace
