// How play earns achievements: each battlefield's own tests, grants in the order of its update,
// extreme's exact gold, the cannons placed and upgrades made, and the kills that earn the
// first two once for the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/scenario/match/match_scenario.h"

using match_test::entityOf;
using match_test::eventsOf;
using match_test::global;
using testing_support::Json;
using testing_support::Scenario;
using D = game::Difficulty;

namespace {

// Keys written to "Achievements" since the last dump, in order.
std::vector<std::string> achievementWrites(const Json& d) {
    std::vector<std::string> out;
    for (const Json& e : eventsOf(d, "file", "write"))
        if (e["section"].get<std::string>() == "Achievements") {
            // An achievement is stored as 1. The check sits in the helper so that every test
            // reading the writes also verifies their value, and a failure names the key.
            EXPECT_EQ(e["value"].get<double>(), 1) << e["key"].get<std::string>();
            // The order is kept, so a caller can compare the whole list and notice extra or
            // swapped writes.
            out.push_back(e["key"].get<std::string>());
        }
    return out;
}

// Every toast alive, in creation order, by kind.
std::vector<std::string> toasts(const Json& d) {
    // Unlike the file events, entities are those alive at the moment of the dump. A toast made in
    // an earlier update is therefore listed again for as long as it lives.
    std::vector<std::string> out;
    for (const Json& e : d["entities"].get_ref<const Json::array_t&>())
        if (e["kind"].get<std::string>().starts_with("objAch"))
            out.push_back(e["kind"].get<std::string>());
    return out;
}

// Returns the texts of the dialogs in the dump's events, in order. An empty list means that no
// message was shown.
std::vector<std::string> messages(const Json& d) {
    std::vector<std::string> out;
    for (const Json& e : Scenario::eventsOf(d, "dialog"))
        out.push_back(e["text"].get<std::string>());
    return out;
}

// One achievement that a battlefield's controller may test in its update. The setup writes the
// deciding values directly, so the condition is met without playing up to it.
struct ControllerTest {
    const char* key;
    const char* toast;
    const char* setup;  // runner commands that meet its condition
};

// Setups can overlap. On extreme, the waveach 30 set for Ach8 also meets Ach6, so a test using
// this table has to look for its own key and toast and cannot expect them to be alone.
const ControllerTest kControllerTests[] = {
    {"Ach3", "objAchEasy60", "set waveach 60"},
    {"Ach4", "objAchMed50", "set waveach 50"},
    {"Ach5", "objAchHard40", "set waveach 40"},
    {"Ach6", "objAchExtreme30", "set waveach 30"},
    {"Ach7", "objAch5000", "set controller.money 6000"},
    {"Ach8", "objAchBlue30", "set waveach 30\nset blueturretach 1"},
    {"Ach9", "objAchRed30", "set waveach 30\nset redturretach 1"},
    {"Ach10", "objAchGreen30", "set waveach 30\nset greenturretach 1"},
    {"Ach11", "objAchNoUPG35", "set waveach 35"},
};

// Which achievements each battlefield's controller tests.
std::set<std::string> testedOn(D d) {
    // Each battlefield has one wave achievement of its own, and Ach11 is tested on all four. Ach7
    // to Ach10 are tested everywhere but on easy.
    switch (d) {
        case D::Easy:
            return {"Ach3", "Ach11"};
        case D::Medium:
            return {"Ach4", "Ach7", "Ach8", "Ach9", "Ach10", "Ach11"};
        case D::Hard:
            return {"Ach5", "Ach7", "Ach8", "Ach9", "Ach10", "Ach11"};
        case D::Extreme:
            return {"Ach6", "Ach7", "Ach8", "Ach9", "Ach10", "Ach11"};
    }
    // Reached only by a value outside the four enumerators, for which nothing counts as tested.
    return {};
}

// Tries every achievement on every battlefield in a fresh Scenario, so an earlier grant cannot
// hide a missing one. The pairs that must not grant matter as much as those that must: Ach3's
// setup on hard has to leave Ach3 at 0.
TEST(ControllerGrants, EachBattlefieldGrantsItsOwnAchievementsOnceAndNoOthers) {
    for (const auto* row : match_test::everyDifficulty()) {
        for (const ControllerTest& t : kControllerTests) {
            SCOPED_TRACE(std::string(row->screen) + " " + t.key);
            const bool tested = testedOn(row->difficulty).count(t.key) > 0;
            Scenario s({.screen = row->screen});
            s.run(std::string(t.setup) + "\nstep 1");
            Json d = s.dump();
            EXPECT_EQ(global(d, t.key), tested ? 1 : 0);
            std::vector<std::string> written = achievementWrites(d);
            std::vector<std::string> shown = toasts(d);
            // Counts this key alone, because the same setup may rightly earn another achievement
            // too.
            EXPECT_EQ(std::count(written.begin(), written.end(), t.key), tested ? 1 : 0);
            EXPECT_EQ(std::count(shown.begin(), shown.end(), t.toast), tested ? 1 : 0);
            if (!tested) continue;
            // Still met in the next update: earned already, so nothing more.
            s.run("step 1");
            d = s.dump();
            written = achievementWrites(d);
            // The events start afresh after each dump, so a second write would show up here as 1.
            EXPECT_EQ(std::count(written.begin(), written.end(), t.key), 0);
            shown = toasts(d);
            // The first toast is still alive, so the right count is 1. A second grant would make
            // it 2.
            EXPECT_EQ(std::count(shown.begin(), shown.end(), t.toast), 1);
        }
    }
}

// Toasts are listed in creation order, so their order shows which test ran first in the update.
// Each setup meets two conditions at once.
TEST(ControllerGrants, TwoGrantsOfOneUpdateComeInTheOrderOfItsSteps) {
    struct Case {
        const char* screen;
        const char* setup;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        // Space reaches wave 30 before the update, which tests Ach6 before Ach8.
        {"rm_extreme3",
         "set waveach 29\nset blueturretach 1\nkey space",
         {"objAchExtreme30", "objAchBlue30"}},
        // Medium tests Ach11 before it copies the gold and tests Ach7.
        {"rm_medium2",
         "set waveach 35\nset controller.money 5200",
         {"objAchNoUPG35", "objAch5000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Scenario s({.screen = c.screen});
        s.run(std::string(c.setup) + "\nstep 1");
        Json d = s.dump();
        // Comparing the full list also rules out a third toast.
        EXPECT_EQ(toasts(d), c.toasts);
        for (const std::string& kind : c.toasts) {
            Json t = entityOf(d, kind);
            EXPECT_EQ(t["x"].get<double>(), 16) << "both made at the same point and moved together";
            // A toast starts at y 528 and has already risen by 1.5 in the update that made it.
            EXPECT_EQ(t["y"].get<double>(), 528 - 1.5);
        }
    }
}

// The sum is tested in two ways. Exactly 5000 on extreme gives a dialog, while 5001 there, or 5000
// on medium, gives the usual toast. Both ways set and store the same achievement.
TEST(ControllerGrants, ExactlyFiveThousandOnExtremeEarnsItWithAMessageInsteadOfAToast) {
    struct Case {
        const char* screen;
        double money;
        bool message;
    };
    const Case cases[] = {
        {"rm_extreme3", 5000, true},
        {"rm_extreme3", 5001, false},  // passed 5000 without holding exactly that
        {"rm_medium2", 5000, false},   // only extreme tests the exact sum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.money));
        Scenario s({.screen = c.screen});
        s.run("set controller.money " + std::to_string(c.money) + "\nstep 1");
        Json d = s.dump();
        EXPECT_EQ(global(d, "Ach7"), 1);
        // The list must hold a single entry, so the exact test and the ordinary one cannot both
        // have granted it.
        EXPECT_EQ(achievementWrites(d), std::vector<std::string>{"Ach7"});
        if (c.message) {
            // The text is compared letter for letter, so it has to match the game's own spelling.
            EXPECT_EQ(messages(d), std::vector<std::string>{"$5000 aquired in one match (Ach 7)"});
            EXPECT_TRUE(toasts(d).empty());
        } else {
            EXPECT_TRUE(messages(d).empty());
            EXPECT_EQ(toasts(d), std::vector<std::string>{"objAch5000"});
        }
    }
}

// Places a cannon through its build button at (x, y) on the battlefield.
std::string place(const std::string& kind, const char* at) {
    // The step after the press lets the build button take it while the pointer is still there. The
    // pointer then carries the cannon to its place, and the release puts it down. The final
    // newline lets several placements be joined into one script.
    return "pointer @btn_" + kind + "\npress left\nstep 1\npointer " + at +
           "\nstep 2\nrelease left\nstep 1\n";
}

// The flags are set by real placing and upgrading here, where the table above writes them
// directly. That ties the player's actions to the conditions the controller tests.
TEST(ControllerGrants, TheCannonsPlacedAndTheUpgradesMadeDecideTheMasterAchievements) {
    struct Case {
        const char* what;
        std::string play;  // before wave 30 (or 35) is reached
        const char* wave;
        const char* key;
        bool granted;
    };
    const std::string blue = place("freezing_cannon", "280 220");
    const std::string red = place("piercing_cannon", "500 250");
    // Selects the cannon at the point where the blue one was placed, so this has to follow that
    // placement. The gold is raised to pay for the upgrade and then put back to 400.
    const std::string upgrade =
        "pointer 280 220\nclick\nset controller.money 5000\n"
        "pointer @upgrade\nclick\nset controller.money 400\n";
    // Selling the red cannon does not restore the chance: what counts is that one was placed, not
    // which cannons stand when the wave is reached.
    const Case cases[] = {
        {"blue only", blue, "30", "Ach8", true},
        {"blue then red", blue + red, "30", "Ach8", false},
        {"blue, then red sold", blue + red + "pointer 500 250\nclick\npointer @sell\nclick\n", "30",
         "Ach8", false},
        {"nothing upgraded", blue, "35", "Ach11", true},
        {"one upgrade", blue + upgrade, "35", "Ach11", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s({.screen = "rm_medium2"});
        // The play comes before waveach is set, because the controller grants in the first update
        // that finds the condition met. In the other order a red cannon would come too late to
        // matter.
        s.run(c.play + "set waveach " + c.wave + "\nstep 1");
        Json d = s.dump();
        EXPECT_EQ(global(d, c.key), c.granted ? 1 : 0);
    }
}

TEST(ControllerGrants, ARedCannonPlacedAfterWaveThirtyTakesNothingBack) {
    Scenario s({.screen = "rm_medium2"});
    // The single step at wave 30 grants Ach8 with only a blue cannon placed. The red one follows
    // while waveach is still 30, so the controller keeps running with the condition now broken.
    s.run(place("freezing_cannon", "280 220") + "set waveach 30\nstep 1\n" +
          place("piercing_cannon", "500 250") + "step 5");
    Json d = s.dump();
    EXPECT_EQ(global(d, "redturretach"), 1);
    EXPECT_EQ(global(d, "Ach8"), 1);
}

struct KillCase {
    const char* kind;
    const char* key;
    // The first-kill achievement of the other class, which must stay unearned.
    const char* otherKey;
    const char* toast;
    const char* record;  // the kill record of its class
};

// Three kinds belong to one class and share its achievement and record, so each of them has to
// earn Ach1 without the others.
const KillCase kKills[] = {
    {"boss_easy", "Ach1", "Ach2", "objAchElite", "Stat8"},
    {"aircraft", "Ach1", "Ach2", "objAchElite", "Stat8"},
    {"stealthcraft", "Ach1", "Ach2", "objAchElite", "Stat8"},
    {"hand", "Ach2", "Ach1", "objAchBoss", "Stat9"},
};

// Makes the enemy and sets its health to 0 rather than shooting it. The one step is the update in
// which it dies. The closing newline allows further commands to be appended.
std::string kill(const KillCase& c) {
    return std::string("create ") + c.kind + " 300 150\nset " + c.kind + ".hp 0\nstep 1\n";
}

// Takes the keys of every section, where achievementWrites keeps one, so the order of statistics
// and achievements among each other can be checked.
std::vector<std::string> writes(const Json& d) {
    std::vector<std::string> out;
    for (const Json& e : eventsOf(d, "file", "write")) out.push_back(e["key"].get<std::string>());
    return out;
}

TEST(KillGrants, TheFirstKillOfAClassGrantsItOnceForTheProfile) {
    for (const KillCase& c : kKills) {
        SCOPED_TRACE(c.kind);
        // Each kind gets an empty data folder. With a shared one, Ach1 earned by the first kind
        // would already be stored when the next is tried. The folder is declared outside the inner
        // block because the second launch needs it too.
        testing_support::TempDir data;
        {
            Scenario s({.dataDir = data.path(), .screen = "rm_easy2"});
            s.run("step 1");
            // Drops the writes of the start and the first update, leaving only those caused by the
            // kill.
            s.dump();
            s.run(kill(c));
            Json d = s.dump();
            // The all-time gold first, then the grant, then its toast rising from (16, 528).
            EXPECT_EQ(writes(d), (std::vector<std::string>{"Stat6", c.key}));
            EXPECT_EQ(global(d, c.key), 1);
            EXPECT_EQ(global(d, c.otherKey), 0);
            EXPECT_EQ(toasts(d), std::vector<std::string>{c.toast});
            EXPECT_EQ(entityOf(d, c.toast)["y"].get<double>(), 528 - 1.5);
            // The controller's next update makes the kill a record, and the bounty the most
            // gold held.
            s.run("step 1");
            EXPECT_EQ(writes(s.dump()), (std::vector<std::string>{c.record, "Stat5"}));

            s.run(kill(c));
            d = s.dump();
            EXPECT_EQ(writes(d), std::vector<std::string>{"Stat6"}) << "a second kill";
            // This is the first kill's toast, still rising. A second grant would have added
            // another.
            EXPECT_EQ(toasts(d).size(), 1u);

            // A restart of the game reads the profile again: still earned.
            s.run("set lives 0\nstep 31\ngoto rm_easy2\nstep 1");
            // Discards what the end of the match and the restart wrote, so that only the next kill
            // is measured.
            s.dump();
            s.run(kill(c));
            d = s.dump();
            EXPECT_EQ(writes(d), std::vector<std::string>{"Stat6"}) << "after a restart";
            EXPECT_TRUE(toasts(d).empty());
        }
        // A new launch on the same data folder.
        Scenario again({.dataDir = data.path(), .screen = "rm_easy2"});
        // Read before any update has run, so the value can come only from the profile that the
        // first launch left behind.
        EXPECT_EQ(global(again.dump(), c.key), 1);
        again.run("step 1");
        again.dump();
        // The extra step includes the controller's next update, the one in which a kill record
        // would be written if it were beaten.
        again.run(kill(c) + "step 1");
        Json d = again.dump();
        EXPECT_EQ(writes(d), std::vector<std::string>{"Stat6"})
            << "one kill this match does not beat the record of one either";
        EXPECT_TRUE(toasts(d).empty());
    }
}

TEST(KillGrants, AnAndroidsDeathGrantsNothing) {
    Scenario s({.screen = "rm_easy2"});
    s.run("create android_easy 0 88\nset android_easy.hp 0\nstep 1");
    Json d = s.dump();
    // Both keys are checked, since the death could wrongly be credited to either class.
    EXPECT_EQ(global(d, "Ach1"), 0);
    EXPECT_EQ(global(d, "Ach2"), 0);
    EXPECT_TRUE(toasts(d).empty());
}

}  // namespace
