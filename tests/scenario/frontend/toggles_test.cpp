// The sound and graphics toggles on the title, the loading screen and the battlefields: what
// each release does, the image a frame late, and the setting kept for the next launch.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/scenario/frontend/menu_scenario.h"

using namespace menu_test;
using testing_support::TempDir;

namespace {

// Every event but dialogs as one line: "sound volume explosion_shotgun 0", "file Sound 0".
std::vector<std::string> eventLines(const Json& d) {
    std::vector<std::string> out;
    for (const Json& e : d["events"].get_ref<const Json::array_t&>()) {
        std::ostringstream line;
        line << e["type"].get<std::string>();
        // File events are the only ones printed by key and value. For the rest, just the fields
        // present are printed, in the fixed order op, sound, value, so the same code serves a play
        // with no value and a volume change with one. The stream prints doubles without trailing
        // zeros: 1.0 becomes "1" and 0.1 stays "0.1", as the expected lines have it.
        if (e["type"].get<std::string>() == "file") {
            line << " " << e["key"].get<std::string>() << " " << e["value"].get<double>();
        } else {
            if (e.contains("op")) line << " " << e["op"].get<std::string>();
            if (e.contains("sound")) line << " " << e["sound"].get<std::string>();
            if (e.contains("value")) line << " " << e["value"].get<double>();
        }
        out.push_back(line.str());
    }
    return out;
}

// Releases the left button over `kind`: `press`, a frame, `release`, a frame (the release's).
// What the frames before wrote (a match's first records) is dropped first.
void releaseOn(Scenario& s, const std::string& kind) {
    s.run("step 1");
    // Called for its side effect: a dump takes the events gathered so far, so the caller's next
    // dump holds just those of the press and the release.
    s.dump();
    // Press and release get a frame each, and the run stops right after the release's frame. That
    // is why callers still see the old image and need one more step to see the new one.
    s.run("pointer @" + kind + "\npress left\nstep 1\nrelease left\nstep 1");
}

// The sprite `kind` was drawn with in the last frame.
std::string drawnSprite(const Json& d, const std::string& kind) {
    const Json& e = entity(d, kind);
    // The entity and the draw ops come from the same dump, so their coordinates can be compared
    // exactly. The name check then singles out the toggle's own image among ops at that spot; any
    // kind other than btn_mute is looked up as "gfx".
    for (const Json& op : Scenario::drawsOf(d, "sprite"))
        if (op["x"].get<double>() == e["x"].get<double>() &&
            op["y"].get<double>() == e["y"].get<double>() &&
            op["sprite"].get<std::string>().find(kind == "btn_mute" ? "volume" : "gfx") !=
                std::string::npos)
            return op["sprite"].get<std::string>();
    return "";
}

// Compared as a whole list, so the order counts and one extra event, such as a click sound, fails
// the test.
const std::vector<std::string> kSoundOff = {"sound volume explosion_shotgun 0", "file Sound 0",
                                            "sound global_volume 0", "sound stop_all"};

// The part of switching on that is the same on every screen tested here. It holds no "sound loop"
// line, so a screen that starts music by itself fails against it.
const std::vector<std::string> kSoundOnQuiet = {
    "sound play snd_button1", "sound volume icethrow 0.1", "file Sound 1", "sound global_volume 1"};

// Each release is checked twice, in its own frame and one frame later, because the global and the
// events change at once while the drawn image lags.
TEST(SoundToggle, OnTheTitleOffStopsTheMusicAndOnAgainStartsNone) {
    Scenario s;
    releaseOn(s, "btn_mute");
    Json d = s.dump();
    EXPECT_EQ(eventLines(d), kSoundOff) << "no click when sound goes off";
    EXPECT_EQ(d["globals"]["soundon"].get<double>(), 0);
    EXPECT_EQ(drawnSprite(d, "btn_mute"), "spr_volume_on") << "the image follows a frame late";
    s.run("step 1");
    EXPECT_EQ(drawnSprite(s.dump(), "btn_mute"), "spr_volume_off");

    releaseOn(s, "btn_mute");
    d = s.dump();
    EXPECT_EQ(eventLines(d), kSoundOnQuiet) << "the title stays silent until the next start-up";
    EXPECT_EQ(d["globals"]["soundon"].get<double>(), 1);
    EXPECT_EQ(drawnSprite(d, "btn_mute"), "spr_volume_off");
    s.run("step 1");
    EXPECT_EQ(drawnSprite(s.dump(), "btn_mute"), "spr_volume_on");
}

TEST(SoundToggle, OnABattlefieldOnRestartsTheMatchMusic) {
    for (const char* screen : {"rm_easy2", "rm_medium2", "rm_hard3", "rm_extreme3"}) {
        Scenario s({.screen = screen});
        releaseOn(s, "btn_mute");
        EXPECT_EQ(eventLines(s.dump()), kSoundOff) << screen;
        releaseOn(s, "btn_mute");
        // A copy, since the match music is appended and the shared list must stay as it is for the
        // other tests.
        auto want = kSoundOnQuiet;
        want.push_back("sound loop sndInGame");
        EXPECT_EQ(eventLines(s.dump()), want) << screen;
    }
}

TEST(SoundToggle, OnTheLoadingScreenOnStartsNoMusic) {
    Scenario s({.screen = "rm_loading"});
    releaseOn(s, "btn_mute");
    // This second call drops the events of switching off before it presses, so the dump below
    // holds just those of switching on.
    releaseOn(s, "btn_mute");
    EXPECT_EQ(eventLines(s.dump()), kSoundOnQuiet);
}

// Unlike the sound toggle, which clicks only when sound comes on, this one plays snd_button1 in
// both directions, ahead of writing the setting.
TEST(GraphicsToggle, ClicksBothWaysOnTheTitleAndOnABattlefield) {
    for (const char* screen : {"", "rm_hard3"}) {
        Scenario s({.screen = screen});
        releaseOn(s, "btn_gfx");
        Json d = s.dump();
        EXPECT_EQ(eventLines(d),
                  (std::vector<std::string>{"sound play snd_button1", "file Graphics 0"}))
            << screen;
        EXPECT_EQ(d["globals"]["graphics"].get<double>(), 0);
        EXPECT_EQ(drawnSprite(d, "btn_gfx"), "spr_gfx_on");
        s.run("step 1");
        EXPECT_EQ(drawnSprite(s.dump(), "btn_gfx"), "spr_gfx_off");

        releaseOn(s, "btn_gfx");
        d = s.dump();
        EXPECT_EQ(eventLines(d),
                  (std::vector<std::string>{"sound play snd_button1", "file Graphics 1"}))
            << screen;
        EXPECT_EQ(d["globals"]["graphics"].get<double>(), 1);
        s.run("step 1");
        EXPECT_EQ(drawnSprite(s.dump(), "btn_gfx"), "spr_gfx_on");
    }
}

TEST(Toggles, SettingsSurviveARestartOfTheProgram) {
    TempDir dir;
    {
        // The inner scope ends the first program run before the second one opens the same
        // directory, so the settings can pass between them only through the files there.
        Scenario first({.dataDir = dir.path()});
        releaseOn(first, "btn_mute");
        releaseOn(first, "btn_gfx");
    }
    // Not driven through releaseOn at first, as that would throw away the start-up events checked
    // below.
    Scenario next({.dataDir = dir.path()});
    next.run("step 1");
    Json d = next.dump();
    EXPECT_EQ(d["globals"]["soundon"].get<double>(), 0);
    EXPECT_EQ(d["globals"]["graphics"].get<double>(), 0);
    // Start-up may write other events too, so the two that matter are searched for instead of
    // comparing the whole list.
    auto events = eventLines(d);
    EXPECT_NE(std::find(events.begin(), events.end(), "sound loop sndMenu"), events.end())
        << "the menu music starts, silent";
    EXPECT_NE(std::find(events.begin(), events.end(), "sound global_volume 0"), events.end());
    // Their first frame shows the "on" images whatever the setting.
    EXPECT_EQ(drawnSprite(d, "btn_mute"), "spr_volume_on");
    EXPECT_EQ(drawnSprite(d, "btn_gfx"), "spr_gfx_on");
    next.run("step 1");
    d = next.dump();
    EXPECT_EQ(drawnSprite(d, "btn_mute"), "spr_volume_off");
    EXPECT_EQ(drawnSprite(d, "btn_gfx"), "spr_gfx_off");

    // Sound on from the title makes the running menu music heard.
    releaseOn(next, "btn_mute");
    EXPECT_EQ(eventLines(next.dump()), kSoundOnQuiet);
}

// The toggles act on exactly 0 and 1. With 0.5 and 2 a release finds neither state, so it changes
// no global and writes no event.
TEST(Toggles, AnEditedValueLeavesTheToggleWithoutEffect) {
    TempDir dir;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the Scenario below reads it.
    std::ofstream(dir.file("TDData.ini")) << "[Settings]\nSound=0.5\nGraphics=2\n";
    Scenario s({.dataDir = dir.path()});
    // Taken before the first releaseOn, whose own dump would discard the start-up volume event.
    auto events = eventLines(s.dump());
    EXPECT_NE(std::find(events.begin(), events.end(), "sound global_volume 0.5"), events.end())
        << "a fraction becomes the volume unchanged";
    releaseOn(s, "btn_mute");
    releaseOn(s, "btn_gfx");
    Json d = s.dump();
    EXPECT_TRUE(d["events"].get_ref<const Json::array_t&>().empty());
    EXPECT_EQ(d["globals"]["soundon"].get<double>(), 0.5);
    EXPECT_EQ(d["globals"]["graphics"].get<double>(), 2);
    EXPECT_EQ(drawnSprite(d, "btn_mute"), "spr_volume_on") << "neither image is picked";
}

}  // namespace
