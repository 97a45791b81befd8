// The title menu: its two states and the achievements state, every button's press and release,
// and the buttons that act while hidden.
#include <gtest/gtest.h>

#include "tests/scenario/frontend/menu_scenario.h"
#include "tests/support/case_names.h"

using namespace menu_test;

namespace {

// Drives the title menu with scripted presses and clicks and checks what shows, what sounds and
// where each button leads. The two sets here are compared whole with shownButtons, so an extra
// button fails a test as well as a missing one. Each click is aimed at a button's place, hidden or
// not, and several places are shared between the two menus, so one release can reach a shown and a
// hidden button together. Dumps drop the events read so far, and the tests place them so that an
// exact list holds only the events of the action under test.
const std::set<std::string> kMainMenu = {"objCampaign", "objArcade", "objAchievementsBT",
                                         "objOptions", "objMoreGames"};
// Options and More Games stand in both sets because they stay shown when the menus change over;
// the other three main buttons give way to the difficulties and Back.
const std::set<std::string> kDifficultyMenu = {
    "objEasyBT", "objMedium", "objHard", "objExtreme", "objBack", "objOptions", "objMoreGames"};

TEST(Menu, EveryArrivalAtTheTitleShowsTheMainMenu) {
    Scenario launch;
    launch.run("step 1");
    EXPECT_EQ(shownButtons(launch.dump()), kMainMenu);

    // A match that ends with both menu flags left at 1 still comes back to the main menu.
    Scenario after({.screen = "rm_easy2"});
    // Both flags are set during the match, so the zero and the main menu found below show that the
    // arrival at the title resets them. Setting lives to 0 ends the match, and the 40 frames leave
    // time to get back.
    after.run("set arcadeselected 1\nset achievepopup 1\nset lives 0\nstep 40");
    Json d = after.dump();
    ASSERT_EQ(d["screen"].get<std::string>(), "rm_title2");
    EXPECT_EQ(d["globals"]["achievepopup"].get<double>(), 0);
    EXPECT_EQ(shownButtons(d), kMainMenu);
}

TEST(Menu, ArcadeOpensTheDifficultyMenuAndBackClosesIt) {
    Scenario s;
    openDifficultyMenu(s);
    Json d = s.dump();
    EXPECT_EQ(d["globals"]["arcadeselected"].get<double>(), 1);
    EXPECT_EQ(shownButtons(d), kDifficultyMenu);
    // Arcade is hidden by now, but its release must still have put it back to its unpressed frame.
    EXPECT_EQ(entity(d, "objArcade")["frame"].get<double>(), 0);

    s.run("pointer @objBack\nclick");
    d = s.dump();
    EXPECT_EQ(d["globals"]["arcadeselected"].get<double>(), 0);
    EXPECT_EQ(shownButtons(d), kMainMenu);
    EXPECT_EQ(sounds(d), std::vector<std::string>{"play:snd_button1"});
}

// One row per difficulty button: the kind to click, the screen it opens, the one flag left at 1,
// and how many times snd_button1 plays on the way.
struct DifficultyCase {
    const char* button;
    const char* screen;
    const char* flag;
    size_t clicks;
};

std::string caseName(const DifficultyCase& c) {
    return c.button;
}

class MenuDifficulty : public testing::TestWithParam<DifficultyCase> {};

TEST_P(MenuDifficulty, OpensItsBattlefieldWithOnlyItsFlagSet) {
    const DifficultyCase& c = GetParam();
    Scenario s;
    openDifficultyMenu(s);
    // All four flags start at 1 and waveach at 7, so the choice has to clear what is not its own.
    // With objHard, hardach ends at 1 and the other three at 0. The button's name is made a
    // std::string because a literal and a const char* cannot be joined with a plus.
    s.run(
        "set easyach 1\nset mediumach 1\nset hardach 1\nset extremeach 1\nset waveach 7\n"
        "pointer @" +
        std::string(c.button) + "\nclick");
    Json d = s.dump();
    EXPECT_EQ(d["screen"].get<std::string>(), c.screen);
    // The flag is wrapped in a std::string so that the comparison is of the text and not of two
    // pointers.
    for (const char* flag : {"easyach", "mediumach", "hardach", "extremeach"})
        EXPECT_EQ(d["globals"][flag].get<double>(), std::string(flag) == c.flag ? 1 : 0) << flag;
    EXPECT_EQ(d["globals"]["waveach"].get<double>(), 0) << "cleared again by the choice";
    EXPECT_EQ(clicks(d), c.clicks);
}

// Medium stands where the hidden Arcade does, and Arcade answers a release even hidden.
INSTANTIATE_TEST_SUITE_P(Buttons, MenuDifficulty,
                         testing::Values(DifficultyCase{"objEasyBT", "rm_easy2", "easyach", 1},
                                         DifficultyCase{"objMedium", "rm_medium2", "mediumach", 2},
                                         DifficultyCase{"objHard", "rm_hard3", "hardach", 1},
                                         DifficultyCase{"objExtreme", "rm_extreme3", "extremeach",
                                                        1}),
                         testing_support::NameEachCase());

TEST(Menu, HiddenButtonsThatCheckTheirStateIgnoreARelease) {
    // Extreme's place is empty in the main menu: its hidden button neither clicks nor opens.
    Scenario s;
    // Drops the start-up's sounds, without which the check for no sound at all would fail.
    s.dump();
    s.run("pointer @objExtreme\nclick");
    Json d = s.dump();
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_title2");
    EXPECT_TRUE(sounds(d).empty());
    EXPECT_EQ(d["globals"]["extremeach"].get<double>(), 0);

    // Campaign hides under Easy in the difficulty menu: no "Coming Soon!" on the way to easy.
    Scenario under;
    openDifficultyMenu(under);
    // The pointer goes to the hidden button's place, so Easy answers the click and opens rm_easy2;
    // the missing dialog shows that Campaign stayed quiet.
    under.run("pointer @objCampaign\nclick");
    d = under.dump();
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_easy2");
    EXPECT_TRUE(Scenario::eventsOf(d, "dialog").empty());
}

// Unlike Extreme, Back plays its click even while hidden. The release changes neither menu flag,
// so the main menu stays as it was.
TEST(Menu, HiddenBackInTheMainMenuOnlyClicks) {
    Scenario s;
    s.run("step 1");
    s.dump();
    s.run("pointer @objBack\nclick");
    Json d = s.dump();
    EXPECT_EQ(sounds(d), std::vector<std::string>{"play:snd_button1"});
    EXPECT_EQ(shownButtons(d), kMainMenu);
    EXPECT_EQ(d["globals"]["arcadeselected"].get<double>(), 0);
    EXPECT_EQ(d["globals"]["achievepopup"].get<double>(), 0);
}

TEST(Menu, APressedButtonLooksPressedUntilReleasedOrLeft) {
    Scenario s;
    s.run("pointer @objCampaign\npress left\nstep 1");
    EXPECT_EQ(entity(s.dump(), "objCampaign")["frame"].get<double>(), 1);
    // The left button is still held here, so the frame falls back because the pointer moved away
    // and not because of a release.
    s.run("pointer 400 20\nstep 1");
    EXPECT_EQ(entity(s.dump(), "objCampaign")["frame"].get<double>(), 0) << "the pointer left it";
    // The held button is let go first, so that the press on Options is a new one.
    s.run("release left\nstep 1\npointer @objOptions\npress left\nstep 1");
    EXPECT_EQ(entity(s.dump(), "objOptions")["frame"].get<double>(), 1);
    s.run("release left\nstep 1");
    EXPECT_EQ(entity(s.dump(), "objOptions")["frame"].get<double>(), 0);
}

TEST(Menu, CampaignSaysComingSoonAndStays) {
    Scenario s;
    s.dump();
    s.run("pointer @objCampaign\nclick");
    Json d = s.dump();
    auto dialogs = Scenario::eventsOf(d, "dialog");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]["kind"].get<std::string>(), "message");
    EXPECT_EQ(dialogs[0]["text"].get<std::string>(), "Coming Soon!");
    EXPECT_EQ(clicks(d), 1u);
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_title2");
    EXPECT_EQ(entity(d, "objCampaign")["frame"].get<double>(), 0);
}

TEST(Menu, OptionsClicksAndChangesNothing) {
    Scenario s;
    s.run("step 1");
    // This dump does two jobs: it keeps the globals to compare with later, and it drops the
    // start-up's events so that the count of one below is the click sound alone.
    Json before = s.dump();
    s.run("pointer @objOptions\nclick");
    Json d = s.dump();
    EXPECT_EQ(sounds(d), std::vector<std::string>{"play:snd_button1"});
    EXPECT_EQ(d["events"].size(), 1u);
    for (const auto& [name, value] : before["globals"].get_ref<const Json::object_t&>())
        EXPECT_EQ(d["globals"][name].get<double>(), value.get<double>()) << name;
    EXPECT_EQ(shownButtons(d), kMainMenu);
}

struct AdCase {
    tr::Os os;
    const char* event;  // "" on a system without adverts
};

std::string caseName(const AdCase& c) {
    return testing_support::caseName(c.os);
}

class MenuAdverts : public testing::TestWithParam<AdCase> {};

TEST_P(MenuAdverts, MoreGamesAndTheAchievementsButtonRaiseTheLaunchEventOnEveryPress) {
    const AdCase& c = GetParam();
    // Tests the first character of the event name, so "" gives an empty list whatever n is. On
    // Android expected(2) is "game_launch" twice.
    auto expected = [&](size_t n) {
        return *c.event ? std::vector<std::string>(n, c.event) : std::vector<std::string>{};
    };
    Scenario s({.os = c.os});
    s.dump();
    // Two clicks without moving the pointer must raise two events, which shows that the button
    // does not fall silent after its first use.
    s.run("pointer @objMoreGames\nclick\nclick");
    Json d = s.dump();
    EXPECT_EQ(adEvents(d), expected(2));
    EXPECT_TRUE(sounds(d).empty()) << "More Games makes no sound";

    // Hidden under Hard in the difficulty menu, a press on it still raises the event.
    openDifficultyMenu(s);
    s.run("pointer @objAchievementsBT\npress left\nstep 1");
    d = s.dump();
    EXPECT_EQ(adEvents(d), expected(1));
    // The shown Hard button takes the same press, so both buttons at this place have reacted.
    EXPECT_EQ(entity(d, "objHard")["frame"].get<double>(), 1);
}

INSTANTIATE_TEST_SUITE_P(Systems, MenuAdverts,
                         testing::Values(AdCase{tr::Os::Android, "game_launch"},
                                         AdCase{tr::Os::Ios, "game_launch_ios"},
                                         AdCase{tr::Os::Other, ""}),
                         testing_support::NameEachCase());

TEST(Menu, GameCenterStandsOnlyOnIosAndShowsTheBoards) {
    for (tr::Os os : {tr::Os::Other, tr::Os::Android}) {
        Scenario s({.os = os});
        EXPECT_EQ(Scenario::firstOf(s.dump(), "objGameCenter"), nullptr) << tr::toString(os);
    }
    Scenario ios({.os = tr::Os::Ios});
    // Drops the start-up's events, which include a leaderboard sign-in that would make the count
    // below two.
    ios.dump();
    ios.run("pointer @objGameCenter\nclick");
    Json d = ios.dump();
    auto boards = Scenario::eventsOf(d, "leaderboard");
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0]["op"].get<std::string>(), "show");
    EXPECT_TRUE(sounds(d).empty());
}

TEST(Menu, BackspaceQuitsFromEveryMenuState) {
    // The main menu's own case is in TitleBackButton. Each state gets a new Scenario, so a quit is
    // counted once per state.
    for (const char* open : {"objArcade", "objAchievementsBT"}) {
        Scenario s;
        s.run(std::string("pointer @") + open + "\nclick\nkey backspace\nstep 1");
        Json d = s.dump();
        EXPECT_EQ(Scenario::eventsOf(d, "quit").size(), 1u) << open;
        EXPECT_TRUE(Scenario::eventsOf(d, "file").empty()) << open;
    }
}

}  // namespace
