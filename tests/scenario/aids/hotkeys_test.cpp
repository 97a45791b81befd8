// The aid keys act as the controls they stand for, with the controls' own checks.
#include <gtest/gtest.h>

#include "tests/scenario/aids/aids_scenario.h"

namespace {

using namespace aids_test;

// A free spot of the easy battlefield and a placed, selected piercing cannon elsewhere.
constexpr const char* kSelectedCannon =
    "create piercing_cannon 260 150\npointer 260 150\nclick\npointer 280 220\nstep 1\n";

// One row per digit key: the kind it starts placing and the gold that takes. The tests below share
// these rows.
struct BuildKey {
    const char* key;
    const char* kind;
    double price;
};

// The row order matters to the Q and E test too: E is expected to move down this list, Q up it,
// and both to wrap at the ends.
constexpr BuildKey kBuildKeys[] = {
    {"1", "piercing_cannon", 100}, {"2", "freezing_cannon", 100}, {"3", "posion_cannon", 150},
    {"4", "stuning_cannon", 200},  {"5", "teleporter", 1200},     {"6", "ultimatron", 5000},
};

// The gold is set to exactly the price, so the purchase must be allowed at equality and leave
// nothing over.
TEST(Hotkeys, EachDigitBuysItsKindAtThePointerWhenAffordable) {
    for (const BuildKey& k : kBuildKeys) {
        SCOPED_TRACE(k.key);
        Scenario s({.screen = "rm_easy2"});
        s.run("set controller.money " + std::to_string(k.price) + "\npointer 280 220\nkey " +
              k.key + "\nstep 1\n");
        Json d = s.dump();
        auto made = Scenario::entitiesOf(d, k.kind);
        // Stops the test here when nothing was made, since made[0] is read next.
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]["fields"]["active"].get<double>(), 0);
        EXPECT_EQ(made[0]["x"].get<double>(), 280);
        EXPECT_EQ(made[0]["y"].get<double>(), 220);
        EXPECT_EQ(count(d, "not"), 0);
        // Paid only when a click sets it down.
        EXPECT_EQ(money(d), k.price);
        // The same entity is checked on both sides of the click: active goes from 0 to 1 and the
        // gold from the full price to 0.
        s.run("step 2\nclick\n");
        d = s.dump();
        EXPECT_EQ(Scenario::firstOf(d, k.kind)->operator[]("fields")["active"].get<double>(), 1);
        EXPECT_EQ(money(d), 0);
    }
}

// A cannon is placed and selected first, so there is a selection for the refused key to leave
// alone. For key 1 the gold is 99 against a price of 100.
TEST(Hotkeys, EachDigitIsRefusedWithTheMarkerOneGoldShort) {
    for (const BuildKey& k : kBuildKeys) {
        SCOPED_TRACE(k.key);
        Scenario s({.screen = "rm_easy2"});
        s.run(std::string(kSelectedCannon) + "set controller.money " + std::to_string(k.price - 1) +
              "\nkey " + k.key + "\nstep 1\n");
        Json d = s.dump();
        EXPECT_EQ(count(d, "not"), 1);
        // The setup already put down one piercing cannon, so key 1 must leave that one and no
        // second; the other kinds must be absent.
        const double standing = std::string(k.kind) == "piercing_cannon" ? 1 : 0;
        EXPECT_EQ(count(d, k.kind), standing) << "no preview beside the selected cannon";
        EXPECT_NE(selection(d), tr::kNoEntity) << "a refused purchase keeps the selection";
    }
}

// Each case runs its setup, presses one key and compares the cannon's level, the gold, the
// selection and the cancel sound. The upgrade is tried at 25 gold, which leaves 0, and at 24,
// which changes nothing. Selling starts from 0 gold, so the 80 received is four fifths of the
// price of 100.
TEST(Hotkeys, KeysForTheSelectedTurret) {
    struct Case {
        const char* what;
        std::string setup;
        const char* key;
        double level;   // of the piercing cannon afterwards; 0: gone
        double money;   // afterwards
        bool selected;  // a selection remains
        bool cancelSound;
    } cases[] = {
        {"U upgrades", std::string(kSelectedCannon) + "set controller.money 25\n", "u", 2, 0, true,
         false},
        {"U one gold short does nothing",
         std::string(kSelectedCannon) + "set controller.money 24\n", "u", 1, 24, true, false},
        {"U without a selection does nothing",
         "create piercing_cannon 260 150\nset controller.money 25\nstep 1\n", "u", 1, 25, false,
         false},
        {"S sells for four fifths", std::string(kSelectedCannon) + "set controller.money 0\n", "s",
         0, 80, false, false},
        {"S without a selection does nothing",
         "create piercing_cannon 260 150\nset controller.money 0\nstep 1\n", "s", 1, 0, false,
         false},
        {"Escape drops the selection", std::string(kSelectedCannon) + "set controller.money 0\n",
         "escape", 1, 0, false, false},
        {"Escape cancels a preview before anything else",
         std::string(kSelectedCannon) + "set controller.money 100\nkey 2\nstep 1\n", "escape", 1,
         100, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s({.screen = "rm_easy2"});
        s.run(c.setup);
        // The result is not used; the sounds checked below are read from the dump taken after the
        // key.
        s.dump();
        s.run(std::string("key ") + c.key + "\nstep 1\n");
        Json d = s.dump();
        const Json* cannon = Scenario::firstOf(d, "piercing_cannon");
        // Level 0 in the table stands for a sold cannon, so the entity itself must be gone.
        if (c.level == 0) {
            EXPECT_EQ(cannon, nullptr);
        } else {
            ASSERT_NE(cannon, nullptr);
            EXPECT_EQ((*cannon)["fields"]["level"].get<double>(), c.level);
        }
        EXPECT_EQ(money(d), c.money);
        EXPECT_EQ(selection(d) != tr::kNoEntity, c.selected);
        bool cancelled = false;
        for (const Json& e : Scenario::eventsOf(d, "sound"))
            cancelled = cancelled || e["sound"].get<std::string>() == "turret_cancel";
        EXPECT_EQ(cancelled, c.cancelSound);
        // Matters for the last case, where key 2 began a freezing cannon: Escape must remove that
        // preview, while the 100 gold stays because it was never paid.
        EXPECT_EQ(count(d, "freezing_cannon"), 0);
    }
}

TEST(Hotkeys, ADigitOverAPreviewDoesNothingAsTheButtonWouldNot) {
    Scenario s({.screen = "rm_easy2"});
    // With 1000 gold both cannons at 100 are affordable, so the second key is turned down because
    // of the preview and not the price. No refusal marker may appear either.
    s.run("set controller.money 1000\npointer 280 220\nkey 1\nstep 2\nkey 2\nstep 1\n");
    Json d = s.dump();
    EXPECT_EQ(count(d, "piercing_cannon"), 1);
    EXPECT_EQ(count(d, "freezing_cannon"), 0);
    EXPECT_EQ(count(d, "not"), 0);
}

// A scenario given no screen is expected on the title. Only the number of entities is compared,
// not their state.
TEST(Hotkeys, KeysDoNothingOffTheBattlefield) {
    Scenario s;
    s.run("step 1\n");
    const Json before = s.dump();
    s.run("key 1\nkey u\nkey s\nkey escape\nkey t\nkey f\nstep 1\n");
    const Json after = s.dump();
    EXPECT_EQ(after["entities"].size(), before["entities"].size());
    EXPECT_EQ(after["screen"].get<std::string>(), "rm_title2");
}

}  // namespace

namespace {

// The kind being placed (a preview following the pointer), or "" when none is.
std::string preview(const Json& d) {
    // An entity with active 0 is a preview. A second one fails the test but does not stop it, and
    // the later kind in the table is then returned.
    std::string kind;
    for (const BuildKey& k : kBuildKeys)
        for (const Json& t : Scenario::entitiesOf(d, k.kind))
            if (t["fields"]["active"].get<double>() == 0) {
                EXPECT_TRUE(kind.empty()) << "two previews: " << kind << " and " << k.kind;
                kind = k.kind;
            }
    return kind;
}

TEST(Hotkeys, QAndEStepThroughTheBuildBarAsItsDigitsWould) {
    Scenario s({.screen = "rm_easy2"});
    // Enough gold for the dearest kind at 5000, so no step is refused for its price.
    s.run("set controller.money 9000\npointer 280 220\nstep 1\n");
    // E starts at the first kind, Q at the last; each step takes the preview before it away.
    struct Step {
        const char* key;
        const char* kind;
    } const steps[] = {{"e", "piercing_cannon"}, {"e", "freezing_cannon"}, {"q", "piercing_cannon"},
                       {"q", "ultimatron"},      {"e", "piercing_cannon"}, {"escape", ""},
                       {"q", "ultimatron"}};
    // One scenario runs through all the steps, so each result depends on the preview before it.
    // From the first kind Q wraps to the last, and E wraps back; after Escape has cleared the
    // preview, Q starts from the last kind again.
    for (const Step& step : steps) {
        s.run(std::string("key ") + step.key + "\nstep 1\n");
        EXPECT_EQ(preview(s.dump()), step.kind) << "after key " << step.key;
    }
    // Set down by a click, as a digit's preview is, and paid for.
    s.run("key escape\nkey e\nstep 2\nclick\n");
    const Json d = s.dump();
    EXPECT_EQ(preview(d), "");
    ASSERT_EQ(count(d, "piercing_cannon"), 1);
    // The kinds stepped through cost nothing; only the cannon set down is paid for, leaving 8900.
    EXPECT_EQ(money(d), 9000 - 100);
}

TEST(Hotkeys, PPressesThePauseControl) {
    Scenario s({.screen = "rm_easy2"});
    s.dump();
    s.run("key p\nstep 1\n");
    const std::vector<Json> dialogs = Scenario::eventsOf(s.dump(), "dialog");
    // Must hold before dialogs[0] is read.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]["text"].get<std::string>(), "Game Paused");
    // Nothing to pause on the title screen.
    Scenario title;
    title.dump();
    title.run("key p\nstep 1\n");
    EXPECT_TRUE(Scenario::eventsOf(title.dump(), "dialog").empty());
}

}  // namespace
