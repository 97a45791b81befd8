// The match menu controls from the player's side: the way back to the title menu, pause,
// the hover look and captions of save and load, and where the four stand.
#include <gtest/gtest.h>

#include "common/screens.h"
#include "tests/scenario/match/match_scenario.h"

using namespace match_test;

namespace {

// Drives the four match menu controls with scripted pointer and button input, then reads the
// outcome from dumps or, for the layout test, from the live world. A dump holds the events since
// the previous dump, so a test that counts events first takes one and drops it. The small readers
// here filter a dump's events and draws, and the tests check how many came back before looking
// inside. The menu button's yes is followed through its timer 10 to the restart, while pause, save
// and load share one hover test.
std::vector<Json> questions(const Json& d) {
    std::vector<Json> out;
    for (const Json& e : Scenario::eventsOf(d, "dialog"))
        if (e["kind"].get<std::string>() == "question") out.push_back(e);
    return out;
}

bool restarted(const Json& d) {
    return !Scenario::eventsOf(d, "restart").empty();
}

// The script gives no answer, so both questions are answered no. The 200 frames outlast the
// 80-frame wait, so a restart armed by mistake would show up in the events.
TEST(MenuButton, ANoLeavesTheMatchAsItWasAndTheQuestionCanComeAgainAtOnce) {
    Scenario s({.screen = "rm_easy2"});
    s.dump();
    s.run("pointer @btn_menu\nclick\nclick\nstep 200");
    Json d = s.dump();
    std::vector<Json> asked = questions(d);
    ASSERT_EQ(asked.size(), 2u);
    for (const Json& q : asked) {
        EXPECT_EQ(q["text"].get<std::string>(), "Return to menu?");
        EXPECT_FALSE(q["answer"].get<bool>());
    }
    EXPECT_FALSE(restarted(d));
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_easy2");
    EXPECT_FALSE(entityOf(d, "btn_menu")["timers"].contains("10"));
}

// A yes arms an 80-frame wait during which the match runs on; a second yes starts it again.
struct YesCase {
    const char* name;
    int framesBetweenYeses;  // -1: a single yes
};

class MenuButtonYes : public testing::TestWithParam<YesCase> {};

// Counts from the last yes: after 79 frames there is no restart, and the 80th brings it along with
// the title screen.
TEST_P(MenuButtonYes, RestartsEightyFramesAfterTheLastYes) {
    Scenario s({.screen = "rm_medium2"});
    s.run("pointer @btn_menu\nanswer yes\nclick");
    if (GetParam().framesBetweenYeses >= 0)
        s.run("step " + std::to_string(GetParam().framesBetweenYeses) + "\nanswer yes\nclick");
    Json armed = s.dump();
    // Also holds after a second yes, which sets the timer to 80 afresh instead of adding to what
    // was left.
    EXPECT_EQ(entityOf(armed, "btn_menu")["timers"]["10"].get<double>(), 80);
    const double time = fieldsOf(armed, "controller_medium")["wave_time"].get<double>();

    s.run("step 79");
    Json waiting = s.dump();
    EXPECT_FALSE(restarted(waiting));
    EXPECT_EQ(fieldsOf(waiting, "controller_medium")["wave_time"].get<double>(), time + 79)
        << "the match runs on meanwhile";
    s.run("step 1");
    Json after = s.dump();
    EXPECT_TRUE(restarted(after));
    EXPECT_EQ(after["screen"].get<std::string>(), game::kTitleScreen);
}

// A click takes two frames, so 77 steps and the second click make 79 of the first wait's 80
// frames: the last chance to start it again. With 30 steps, 32 frames have gone and 48 are left.
INSTANTIATE_TEST_SUITE_P(Answers, MenuButtonYes,
                         testing::Values(YesCase{"Once", -1}, YesCase{"TwiceWithin80Frames", 30},
                                         YesCase{"AgainOneFrameBeforeTheRestart", 77}),
                         NameEachCase());

// The dump is taken straight after the click, so the post and the boards come with the yes itself
// and not with the restart 80 frames later. Android runs the same script and must produce neither
// event.
TEST(MenuButton, OnIosAYesPostsTheWaveToTheBattlefieldsBoardAndShowsTheBoards) {
    for (const auto* row : everyDifficulty()) {
        for (tr::Os os : {tr::Os::Ios, tr::Os::Android}) {
            Scenario s({.os = os, .screen = row->screen});
            // A match starts at wave 0, so a posted score of 7 can only come from the controller's
            // current wave.
            s.run("set controller.wave 7\nstep 1");
            s.dump();
            s.run("pointer @btn_menu\nanswer yes\nclick");
            Json d = s.dump();
            std::vector<Json> posts = eventsOf(d, "leaderboard", "post");
            std::vector<Json> shows = eventsOf(d, "leaderboard", "show");
            if (os != tr::Os::Ios) {
                EXPECT_TRUE(posts.empty() && shows.empty()) << row->screen;
                continue;
            }
            ASSERT_EQ(posts.size(), 1u) << row->screen;
            EXPECT_EQ(posts[0]["board"].get<std::string>(), row->leaderboard);
            EXPECT_EQ(posts[0]["score"].get<double>(), 7);
            EXPECT_EQ(shows.size(), 1u);
        }
    }
}

TEST(MenuButton, ShowsItsSecondFrameWhileThePointerIsOnIt) {
    Scenario s({.screen = "rm_hard3"});
    s.run("pointer @btn_menu\nstep 1");
    EXPECT_EQ(entityOf(s.dump(), "btn_menu")["frame"].get<double>(), 1);
    s.run("pointer 400 240\nstep 1");
    EXPECT_EQ(entityOf(s.dump(), "btn_menu")["frame"].get<double>(), 0);
}

// The wave clock reads 12 at the end: two frames for the click and ten steps, with none lost to
// the message.
TEST(Pause, ALeftReleaseShowsGamePausedAndPlayGoesOn) {
    Scenario s({.screen = "rm_extreme3"});
    s.dump();
    s.run("pointer @pause\nclick\nstep 10");
    Json d = s.dump();
    std::vector<Json> dialogs = Scenario::eventsOf(d, "dialog");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]["kind"].get<std::string>(), "message");
    EXPECT_EQ(dialogs[0]["text"].get<std::string>(), "Game Paused");
    EXPECT_EQ(fieldsOf(d, "controller_extreme")["wave_time"].get<double>(), 12);
}

std::vector<Json> spritesOf(const Json& d, const std::string& sprite) {
    std::vector<Json> out;
    for (const Json& op : Scenario::drawsOf(d, "sprite"))
        if (op["sprite"].get<std::string>() == sprite) out.push_back(op);
    return out;
}

// Matches the whole text and keeps repeats, so a caption drawn twice fails the check for exactly
// one.
std::vector<Json> textsSaying(const Json& d, const std::string& text) {
    std::vector<Json> out;
    for (const Json& op : Scenario::drawsOf(d, "text"))
        if (op["text"].get<std::string>() == text) out.push_back(op);
    return out;
}

struct HoverCase {
    const char* kind;
    const char* sprite;
    const char* caption;  // nullptr: none
    // Offset of the caption's left edge from the control's x.
    double dx;
};

// HoverCase has no name field, so its kind serves as the case name. GoogleTest needs names that
// are unique and made of letters, digits or underscores, which a new kind must respect.
std::string caseName(const HoverCase& c) {
    return c.kind;
}

class MenuControlHover : public testing::TestWithParam<HoverCase> {};

// Takes one control through three states: pointer over it, button held on it, pointer gone. Only
// the first may show frame 1 and the caption.
TEST_P(MenuControlHover, LitAndCaptionedOnlyWhileThePointerRestsWithNoButtonHeld) {
    const HoverCase& c = GetParam();
    Scenario s({.screen = "rm_easy2"});
    s.run(std::string("pointer @") + c.kind + "\nstep 1");
    Json over = s.dump();
    Json control = entityOf(over, c.kind);
    EXPECT_EQ(control["fields"]["in"].get<double>(), 1);
    std::vector<Json> drawn = spritesOf(over, c.sprite);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]["frame"].get<double>(), 1);
    if (c.caption) {
        std::vector<Json> caption = textsSaying(over, c.caption);
        ASSERT_EQ(caption.size(), 1u);
        EXPECT_EQ(caption[0]["x"].get<double>(), control["x"].get<double>() + c.dx);
        EXPECT_EQ(caption[0]["y"].get<double>(), control["y"].get<double>() + 10);
        EXPECT_EQ(caption[0]["color"].get<std::string>(), "#ffffff");
        EXPECT_EQ(caption[0]["alpha"].get<double>(), 1);
        EXPECT_EQ(caption[0]["font"].get<std::string>(), "fnt_smalltext");
        EXPECT_EQ(caption[0]["halign"].get<std::string>(), "left");
    }

    // Holding the button down over it: the plain frame and no caption.
    s.run("press left\nstep 3");
    Json held = s.dump();
    EXPECT_EQ(spritesOf(held, c.sprite)[0]["frame"].get<double>(), 0);
    // The null test must come first: pause has no caption, and a std::string cannot be built from
    // a null pointer.
    EXPECT_TRUE(!c.caption || textsSaying(held, c.caption).empty());
    // The button is released before the pointer is judged away, so the plain frame now depends on
    // the pointer's position and not on a held button.
    s.run("release left\npointer 400 240\nstep 1");
    Json away = s.dump();
    EXPECT_EQ(spritesOf(away, c.sprite)[0]["frame"].get<double>(), 0);
    EXPECT_TRUE(!c.caption || textsSaying(away, c.caption).empty());
}

INSTANTIATE_TEST_SUITE_P(Controls, MenuControlHover,
                         testing::Values(HoverCase{"pause", "spr_pause", nullptr, 0},
                                         HoverCase{"save", "spr_save", "Save the game.", 0},
                                         HoverCase{"load", "spr_load", "Load the game.", -32}),
                         NameEachCase());

TEST(MenuControlPlaces, APressOnAControlKeepsTheSelectionAndNoTurretStandsOnOne) {
    for (const char* kind : {"btn_menu", "pause", "save", "load"}) {
        SCOPED_TRACE(kind);
        // A fresh match for each control, so that a click on one, such as a save or a load, cannot
        // affect the next.
        Scenario s({.screen = "rm_easy2"});
        s.run("create posion_cannon 280 220\npointer @posion_cannon\nclick");
        const double selected = fieldsOf(s.dump(), "controller_easy")["ii_select"].get<double>();
        // Without a selection to begin with, the comparison after the click would pass while
        // proving nothing.
        ASSERT_NE(selected, tr::kNoEntity);
        s.run(std::string("pointer @") + kind + "\nclick");
        EXPECT_EQ(fieldsOf(s.dump(), "controller_easy")["ii_select"].get<double>(), selected);

        // A preview dragged onto the control and let go there stays a preview.
        s.run(std::string("pointer @btn_piercing_cannon\npress left\nstep 1\npointer @") + kind +
              "\nstep 2\nrelease left\nstep 1");
        // An active of 0 marks a turret still in preview, so letting go over the control did not
        // build it.
        EXPECT_EQ(fieldsOf(s.dump(), "piercing_cannon")["active"].get<double>(), 0);
    }
}

// On every battlefield the four controls stand on the screen clear of the road markers, the
// build bar and every other control, and the captions show clear of the road.
TEST(MenuControlPlaces, NoControlCoversTheRoadTheBuildBarOrAnotherControl) {
    const tr::Box screen{0, 0, tr::kScreenWidth, tr::kScreenHeight};
    for (const char* field : game::kBattlefields) {
        Scenario s({.screen = field});
        // Boxes are read from the live entities as the battlefield opens, before any frame is
        // stepped.
        tr::World& w = s.world();
        for (const char* kind : {"btn_menu", "pause", "save", "load"}) {
            tr::Entity* control = w.first(kind);
            ASSERT_NE(control, nullptr) << kind << " on " << field;
            const tr::Box box = control->box();
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= screen.right &&
                        box.bottom <= screen.bottom)
                << kind << " on " << field;
            // Covers the road markers, the build bar and the other controls in one pass. Kinds
            // whose names start with ground_ may lie under a control, and entities without a box
            // have nothing to compare.
            for (tr::Entity* other : w.liveEntities()) {
                if (other == control || !other->hasBox() ||
                    other->kindName().starts_with("ground_"))
                    continue;
                EXPECT_FALSE(box.overlaps(other->box()))
                    << kind << " covers " << other->kindName() << " on " << field;
            }
        }
        // A caption line of fnt_smalltext is 16 pixels high and "Load the game." about 90 wide.
        for (const char* kind : {"save", "load"}) {
            tr::Entity* c = w.first(kind);
            // Repeats the dx values of the HoverCase rows, so a caption that is moved must be
            // changed in both places.
            const double left = c->x() + (std::string(kind) == "load" ? -32 : 0);
            // For a load control at (700, 20) this gives a box from 668 to 758 across and 30 to 46
            // down. The shorter save caption is given the same width of 90.
            const tr::Box caption{left, c->y() + 10, left + 90, c->y() + 26};
            EXPECT_FALSE(w.overlaps(w.sel("path_marker"), caption)) << kind << " on " << field;
        }
    }
}

}  // namespace
