// The title screen's start-up, its version line and the back button.
#include <gtest/gtest.h>

#include "frontend/title.h"
#include "tests/support/case_names.h"
#include "tests/support/scenario.h"

using testing_support::Json;
using testing_support::Scenario;

namespace {

// Every event of the start-up as "type:op[:name]".
std::vector<std::string> eventNames(const Json& d) {
    // Fields are added only where the event has them, in the order op, sound, name. A looped sound
    // becomes "sound:loop:sndMenu", while a screen event without an op becomes "screen:rm_title2".
    // Arguments are left out, so a test that cares about them reads the event itself.
    std::vector<std::string> out;
    for (const Json& e : d["events"].get_ref<const Json::array_t&>()) {
        std::string s = e["type"].get<std::string>();
        if (e.contains("op")) s += ":" + e["op"].get<std::string>();
        if (e.contains("sound")) s += ":" + e["sound"].get<std::string>();
        if (e.contains("name")) s += ":" + e["name"].get<std::string>();
        out.push_back(s);
    }
    return out;
}

TEST(TitleStartUp, RunsInItsOrderOnEverySystem) {
    // Android asks for no banner at start-up, like any system but iOS.
    for (tr::Os os : {tr::Os::Other, tr::Os::Android}) {
        // The full list is compared, so this fixes both the order and the absence of anything
        // else, a banner included.
        Scenario other({.os = os});
        EXPECT_EQ(eventNames(other.dump()),
                  (std::vector<std::string>{"screen:rm_title2", "leaderboard:sign_in",
                                            "sound:volume:sndPlaneFly", "sound:loop:sndMenu",
                                            "sound:stop:sndInGame", "sound:global_volume"}))
            << tr::toString(os);
    }
    Scenario ios({.os = tr::Os::Ios});
    Json d = ios.dump();
    auto names = eventNames(d);
    // Stops the test before the third entry is read from a list that may be too short.
    ASSERT_GE(names.size(), 3u);
    // On iOS the banner request comes third, right after the sign-in and before the sounds. Its
    // three arguments are checked apart because eventNames does not carry them.
    EXPECT_EQ(names[2], "ad:banner");
    EXPECT_EQ(d["events"][2]["args"].size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(d["events"][2]["args"][i].get<double>(), 0);
}

TEST(TitleStartUp, SetsTheGameWideValues) {
    for (auto device : {tr::DeviceClass::Phone, tr::DeviceClass::Other}) {
        Scenario s({.device = device});
        // Taken by value so that it does not depend on the dump it is read from, which has no name
        // here to keep it alive.
        const Json g = s.dump()["globals"];
        EXPECT_EQ(g["buy"].get<double>(), device == tr::DeviceClass::Phone ? 0 : 1);
        EXPECT_NE(g["spritefont"].get<double>(), 0) << "the sprite font is built";
        for (const char* zero : {"arcadeselected", "sendwave", "gonextwave", "waveach"})
            EXPECT_EQ(g[zero].get<double>(), 0) << zero;
    }
}

TEST(TitleStartUp, AfterAMatchEveryPerMatchValueIsResetAndTheMenuMusicPlays) {
    Scenario s({.screen = "rm_hard3"});
    // Seven of the values checked below are made non-zero during the match, so their zeros must
    // come from a reset. The others are listed to show that they are 0 on arrival too.
    s.run(
        "set redturretach 1\nset upgradeach 1\nset hardach 1\nset goldinmatch 900\n"
        "set elitecounter 3\nset sendwave 4\nset arcadeselected 1\nkey space\nstep 1\n"
        "set lives 0\nstep 30");
    // Drops the events of the match and of the first 30 frames after lives reached 0. The menu
    // music is then looked for in the next frame alone, so the return to the title has to fall on
    // that frame; a change to either step count can break the sound checks.
    s.dump();
    s.run("step 1");
    Json d = s.dump();
    ASSERT_EQ(d["screen"].get<std::string>(), "rm_title2");
    const Json& g = d["globals"];
    for (const char* zero :
         {"redturretach", "blueturretach", "greenturretach", "stunturretach", "upgradeach",
          "easyach", "mediumach", "hardach", "extremeach", "goldinmatch", "elitecounter",
          "soldiercounter", "bosscounter", "waveach", "sendwave", "arcadeselected", "gonextwave"})
        EXPECT_EQ(g[zero].get<double>(), 0) << zero;
    // The two sounds are searched for one by one, so other events in the same frame do not matter,
    // nor does their order.
    auto names = eventNames(d);
    EXPECT_NE(std::find(names.begin(), names.end(), "sound:loop:sndMenu"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "sound:stop:sndInGame"), names.end());
}

// The text is the version line expected on that system; "" means that none is drawn.
struct VersionCase {
    tr::Os os;
    const char* text;
};

std::string caseName(const VersionCase& c) {
    return testing_support::caseName(c.os);
}

class TitleVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(TitleVersion, DrawsTheCreditLineAndTheVersionOfItsSystemOnly) {
    Scenario s({.os = GetParam().os});
    s.run("step 1");
    auto texts = Scenario::drawsOf(s.dump(), "text");
    // The credit line is drawn on every system tested, the version only where the case has a text:
    // two draws on Android and iOS, one elsewhere.
    ASSERT_EQ(texts.size(), *GetParam().text ? 2u : 1u);
    EXPECT_EQ(texts[0]["text"].get<std::string>(), game::kCreditLine);
    EXPECT_EQ(texts[0]["y"].get<double>(), 462);
    EXPECT_EQ(texts[0]["color"].get<std::string>(), "#ffffff");
    // Without a version there is only one draw, and texts[1] would be past the end.
    if (!*GetParam().text) return;
    EXPECT_EQ(texts[1]["text"].get<std::string>(), GetParam().text);
    EXPECT_EQ(texts[1]["x"].get<double>(), 740);
    EXPECT_EQ(texts[1]["y"].get<double>(), 5);
    EXPECT_EQ(texts[1]["font"].get<std::string>(), "fnt_smalltext");
    EXPECT_EQ(texts[1]["halign"].get<std::string>(), "left");
}

INSTANTIATE_TEST_SUITE_P(Systems, TitleVersion,
                         testing::Values(VersionCase{tr::Os::Android, "v1.3.3"},
                                         VersionCase{tr::Os::Ios, "v1.0.2"},
                                         VersionCase{tr::Os::Other, ""}),
                         testing_support::NameEachCase());

TEST(TitleBackButton, QuitsFromTheTitleButNotFromABattlefield) {
    Scenario s;
    s.run("key backspace\nstep 1");
    Json d = s.dump();
    EXPECT_EQ(Scenario::eventsOf(d, "quit").size(), 1u);
    EXPECT_TRUE(Scenario::eventsOf(d, "file").empty()) << "nothing is written on the way";
    // The same key script on a battlefield must raise no quit, so the key's effect depends on the
    // screen.
    Scenario match({.screen = "rm_easy2"});
    match.run("key backspace\nstep 1");
    EXPECT_TRUE(Scenario::eventsOf(match.dump(), "quit").empty());
}

}  // namespace
