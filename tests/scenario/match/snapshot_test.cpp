// Saving and loading the whole game through the save and load controls: a load puts the match
// back so exactly that the frames after it repeat the frames after the save, it can open another
// battlefield, it leaves the profile alone, and a bad file changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "runtime/io/file_io.h"
#include "runtime/save/snapshot_format.h"
#include "tests/scenario/match/match_scenario.h"
#include "tests/support/case_names.h"

using namespace match_test;

namespace {

constexpr const char* kFile = "TD3savegame";

// A match with every kind of thing in it: turrets of all six kinds, one of them selected, a
// wave on the road, the four raiders, shots, effects, wrecks and two toasts stacked. Every
// achievement is already earned, so none is granted in the frames compared (a load does not
// take an achievement back, so one earned after the save would not be earned again after it).
const char* const kBusyMatch = R"(set controller.money 9000
set Ach1 1
set Ach2 1
set Ach3 1
set Ach4 1
set Ach5 1
set Ach6 1
set Ach7 1
set Ach8 1
set Ach9 1
set Ach10 1
set Ach11 1
create piercing_cannon 260 150
create freezing_cannon 330 250
create posion_cannon 400 220
create stuning_cannon 560 220
create teleporter 610 260
create ultimatron 760 220
pointer @freezing_cannon
click
key space
step 120
key space
step 200
create boss_easy 0 88
create hand 0 88
create aircraft -39 150
create stealthcraft -39 300
create objAchElite 16 528
create hand_e 560 300
create android_e 250 330
create slowed 330 250
create stealthplane_e 300 60
create aircraft_e 420 60
step 20
create objAchBoss 16 528
)";

// What must stand on the battlefield when the game is saved: for each row, an entity of one of
// its kinds. Kinds that join the game later add a row (or a `create` to the busy match).
const std::vector<std::vector<std::string>> kKindsAtSave = {
    {"controller_easy"},
    {"android_easy"},
    {"fly"},
    {"piercing_cannon"},
    {"freezing_cannon"},
    {"posion_cannon"},
    {"stuning_cannon"},
    {"teleporter"},
    {"ultimatron"},
    {"piercing", "freezing", "stun", "posion", "teleport", "ultimate"},
    {"number", "number_posion"},
    {"slowed", "stuned"},
    {"mark_big"},
    {"android_e"},
    {"upgrade"},
    {"sell"},
    {"boss_easy"},
    {"hand"},
    {"aircraft"},
    {"stealthcraft"},
    {"objAchElite"},
    {"objAchBoss"},
    {"hand_e"},
    {"stealthplane_e"},
};

std::string missing(const Json& d, const std::vector<std::vector<std::string>>& rows) {
    std::string out;
    for (const auto& row : rows) {
        bool any = false;
        for (const auto& kind : row) any = any || Scenario::firstOf(d, kind);
        if (!any) out += row.front() + " ";
    }
    return out;
}

bool allPresent(const Json& d, const std::vector<std::vector<std::string>>& rows) {
    return missing(d, rows).empty();
}

// The values a load leaves as they are (the profile's mirrors): taken out of a dump's globals,
// with the profile writes from its events, since those run on across a load.
std::string withoutKeptValues(const std::string& globals, const tr::Globals& g) {
    static const std::regex kept = [&g] {
        std::string names;
        for (const auto& name : g.names())
            if (g.keptOnLoad(name)) names += (names.empty() ? "" : "|") + name;
        return std::regex("\"(" + names + ")\": [^,}]*(, )?");
    }();
    return std::regex_replace(globals, kept, "");
}

struct DumpParts {
    std::string state;  // screen, globals and entities: what a snapshot holds
    std::string frame;  // the state with the frame's draws and events
};

// A dump without its frame count, which keeps counting from the launch across a load.
DumpParts partsOf(const std::string& dump, const tr::Globals& g) {
    const size_t screen = dump.find("\"screen\"");
    const size_t globals = dump.find("\"globals\"");
    const size_t entities = dump.find(", \"entities\"");
    const size_t draws = dump.find(", \"draws\"");
    const size_t events = dump.find(", \"events\"");
    std::string kept = withoutKeptValues(dump.substr(globals, entities - globals), g);
    DumpParts p;
    p.state =
        dump.substr(screen, globals - screen) + kept + dump.substr(entities, draws - entities);
    std::string ev =
        std::regex_replace(dump.substr(events), std::regex(R"(\{"type": "file"[^}]*\}(, )?)"), "");
    p.frame = p.state + dump.substr(draws, events - draws) + ev;
    return p;
}

std::vector<std::string> playFrames(Scenario& s, int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
        s.run("step 1");
        out.push_back(partsOf(s.dumpText(), s.world().globals()).frame);
    }
    return out;
}

// Clicks a control and moves the pointer away, so the frames after a save and after a load
// get the same input.
void clickAndLeave(Scenario& s, const char* control) {
    s.run(std::string("pointer @") + control + "\nstep 1\nclick\npointer -100 -100");
}

// Saves once every row of `kinds` is on the battlefield, plays `frames` frames, plays on, loads,
// and expects the same frames again, frame for frame.
void expectExactRestore(Scenario& s, const std::vector<std::vector<std::string>>& kinds,
                        int frames) {
    for (int i = 0; i < 600 && !allPresent(s.dump(), kinds); ++i) s.run("step 1");
    ASSERT_TRUE(allPresent(s.dump(), kinds)) << "the busy match never had every kind at once; "
                                             << "missing now: " << missing(s.dump(), kinds);
    clickAndLeave(s, "save");
    const std::string atSave = partsOf(s.dumpText(), s.world().globals()).state;
    const std::vector<std::string> afterSave = playFrames(s, frames);

    s.run("step 100");
    ASSERT_NE(partsOf(s.dumpText(), s.world().globals()).state, atSave);
    clickAndLeave(s, "load");
    Json loaded = s.dump();
    ASSERT_EQ(eventsOf(loaded, "snapshot", "load").size(), 1u);
    ASSERT_TRUE(eventsOf(loaded, "snapshot", "load")[0]["ok"].get<bool>());
    EXPECT_EQ(partsOf(s.dumpText(), s.world().globals()).state, atSave);
    const std::vector<std::string> afterLoad = playFrames(s, frames);
    for (int i = 0; i < frames; ++i)
        ASSERT_EQ(afterLoad[static_cast<size_t>(i)], afterSave[static_cast<size_t>(i)])
            << "frame " << i + 1 << " after the load";
}

TEST(SaveAndLoad, TheFramesAfterALoadRepeatTheFramesAfterTheSave) {
    Scenario s({.seed = 5, .screen = "rm_easy2"});
    s.run(kBusyMatch);
    expectExactRestore(s, kKindsAtSave, 300);
}

TEST(SaveAndLoad, SavingTellsThePlayerAndTouchesNoProfileKey) {
    Scenario s({.screen = "rm_medium2"});
    s.run("step 5");
    const std::string profile = s.dataDir() + "/TDData.ini";
    s.dump();
    const auto before = std::filesystem::last_write_time(profile);
    clickAndLeave(s, "save");
    clickAndLeave(s, "load");
    Json d = s.dump();
    std::vector<Json> messages = Scenario::eventsOf(d, "dialog");
    ASSERT_EQ(messages.size(), 1u) << "a load that works needs no message";
    EXPECT_EQ(messages[0]["text"].get<std::string>(), "Game Saved");
    EXPECT_TRUE(Scenario::eventsOf(d, "file").empty());
    EXPECT_EQ(std::filesystem::last_write_time(profile), before);
    EXPECT_TRUE(std::filesystem::is_regular_file(s.dataDir() + "/" + kFile));
    EXPECT_FALSE(std::filesystem::exists(s.dataDir() + "/" + kFile + ".tmp"));
}

TEST(SaveAndLoad, ALoadKeepsTheProfileValuesOfNowAndPutsBackTheMatchs) {
    Scenario s({.screen = "rm_easy2"});
    s.run("set soldiercounter 4\nset totalgold 50\nset Ach2 0\nstep 1");
    clickAndLeave(s, "save");
    s.run("set soldiercounter 9\nset totalgold 80\nset Ach2 1\nset graphics 0\nstep 1");
    clickAndLeave(s, "load");
    Json d = s.dump();
    EXPECT_EQ(global(d, "soldiercounter"), 4) << "the match's kill counter comes back";
    EXPECT_EQ(global(d, "totalgold"), 80) << "the all-time gold is not taken back";
    EXPECT_EQ(global(d, "Ach2"), 1) << "an earned achievement stays earned";
    EXPECT_EQ(global(d, "graphics"), 0) << "a setting stays as the player left it";
}

TEST(SaveAndLoad, ALoadOpensTheBattlefieldTheGameWasSavedOn) {
    Scenario s({.screen = "rm_hard3"});
    s.run("set controller.money 777\nkey space\nstep 90");
    clickAndLeave(s, "save");
    const std::string atSave = partsOf(s.dumpText(), s.world().globals()).state;
    s.run("goto rm_easy2\nstep 30");
    clickAndLeave(s, "load");
    Json d = s.dump();
    EXPECT_EQ(d["screen"].get<std::string>(), "rm_hard3");
    EXPECT_EQ(Scenario::firstOf(d, "controller_easy"), nullptr);
    EXPECT_EQ(fieldsOf(d, "controller_hard")["money"].get<double>(), 777);
    std::vector<Json> screens = Scenario::eventsOf(d, "screen");
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back()["name"].get<std::string>(), "rm_hard3");
    EXPECT_EQ(partsOf(s.dumpText(), s.world().globals()).state, atSave);
    // It plays on as the hard battlefield: its own wave period and road.
    s.run("step 60");
    EXPECT_EQ(entityOf(s.dump(), "android_easy")["path"].get<std::string>(), "pth_hard3");
}

TEST(SaveAndLoad, AGameOverSavedDuringItsDelayRestartsOnTimeAfterTheLoad) {
    Scenario s({.os = tr::Os::Ios, .screen = "rm_easy2"});
    s.run("set lives 0\nstep 10");
    clickAndLeave(s, "save");
    Json saved = s.dump();
    const double left = entityOf(saved, "controller_easy")["timers"]["10"].get<double>();
    EXPECT_TRUE(entityOf(saved, "controller_easy")["hidden"]["game_over_done"].get<bool>());
    s.run("step 30\ngoto rm_easy2\nstep 1");
    s.dump();
    clickAndLeave(s, "load");
    s.run("step 1");
    Json d = s.dump();
    // The game-over steps ran before the save; they do not run again after the load.
    EXPECT_EQ(entityOf(d, "controller_easy")["timers"]["10"].get<double>(), left - 1);
    EXPECT_TRUE(eventsOf(d, "leaderboard", "post").empty());
}

TEST(SaveAndLoad, AFailedSaveSaysSoAndKeepsTheGameGoing) {
    Scenario s({.screen = "rm_easy2"});
    // A folder where the file should go: nothing can be renamed over it.
    std::filesystem::create_directories(s.dataDir() + "/" + kFile + "/in-the-way");
    clickAndLeave(s, "save");
    Json d = s.dump();
    ASSERT_EQ(eventsOf(d, "snapshot", "save").size(), 1u);
    EXPECT_FALSE(eventsOf(d, "snapshot", "save")[0]["ok"].get<bool>());
    ASSERT_EQ(Scenario::eventsOf(d, "dialog").size(), 1u);
    EXPECT_EQ(Scenario::eventsOf(d, "dialog")[0]["text"].get<std::string>(),
              "The game could not be saved.");
}

TEST(SaveAndLoad, AGameALoadWouldRefuseIsNotSavedOverTheGoodOne) {
    // Values the reader refuses as damage, reached through the runner; each save is refused
    // before the file is touched, and the earlier save still loads.
    const char* const kPastTheLimits[] = {
        "set controller.x 2e9",
        "set controller.animation_rate -1e300",
        "set controller.y -5e9",
    };
    for (const char* change : kPastTheLimits) {
        Scenario s({.screen = "rm_easy2", .pastSnapshotLimits = true});
        s.run("step 5");
        clickAndLeave(s, "save");
        std::string good;
        ASSERT_TRUE(tr::readWholeFile(s.dataDir() + "/" + kFile, good));
        s.dump();
        s.run(std::string(change) + "\nstep 1");
        clickAndLeave(s, "save");
        Json d = s.dump();
        ASSERT_EQ(eventsOf(d, "snapshot", "save").size(), 1u) << change;
        EXPECT_FALSE(eventsOf(d, "snapshot", "save")[0]["ok"].get<bool>()) << change;
        ASSERT_EQ(Scenario::eventsOf(d, "dialog").size(), 1u) << change;
        EXPECT_EQ(Scenario::eventsOf(d, "dialog")[0]["text"].get<std::string>(),
                  "The game could not be saved.");
        std::string after;
        ASSERT_TRUE(tr::readWholeFile(s.dataDir() + "/" + kFile, after));
        EXPECT_TRUE(after == good) << change << ": the good save was replaced";
        clickAndLeave(s, "load");
        EXPECT_TRUE(eventsOf(s.dump(), "snapshot", "load")[0]["ok"].get<bool>()) << change;
    }
}

// A file the load cannot use, made from a good one.
struct BadFile {
    const char* name;
    std::string (*make)(const std::string& good);
    const char* message;
};

std::string resealed(std::string bytes) {
    tr::sealSnapshot(bytes);
    return bytes;
}

const BadFile kBadFiles[] = {
    {"Missing", nullptr, "No saved game."},
    {"Empty", [](const std::string&) { return std::string(); }, "The saved game is empty."},
    {"Truncated", [](const std::string& g) { return g.substr(0, g.size() / 2); },
     "The saved game is damaged."},
    {"OneByteChanged",
     [](const std::string& g) {
         std::string b = g;
         b[b.size() / 3] ^= 0x20;
         return b;
     },
     "The saved game is damaged."},
    {"NotASavedGame", [](const std::string&) { return std::string("[Settings]\nSound=1\n"); },
     "The saved game is damaged."},
    {"NewerFormat",
     [](const std::string& g) {
         std::string b = g;
         b[8] = static_cast<char>(tr::kSnapshotFormat + 1);
         return resealed(b);
     },
     "The saved game is from a newer version of the game."},
    {"UnknownKind",
     [](const std::string& g) {
         std::string b = g;
         b.replace(b.find("android_easy"), 12, "android_zzzz");
         return resealed(b);
     },
     "The saved game is from another version of the game."},
    {"Folder", nullptr, "The saved game could not be read."},
};

class BadSnapshot : public testing::TestWithParam<BadFile> {};

// Two runs of one match, the file spoilt in both: one clicks load, the other clicks empty
// ground. Once the pointer has left, the two must be the same in every way.
TEST_P(BadSnapshot, IsRefusedWithAMessageAndTheGameGoesOnUnchanged) {
    const BadFile& bad = GetParam();
    Scenario loads({.screen = "rm_medium2"}), plays({.screen = "rm_medium2"});
    for (Scenario* s : {&loads, &plays}) {
        s->run("key space\nstep 40");
        clickAndLeave(*s, "save");
        const std::string path = s->dataDir() + "/" + kFile;
        std::string good;
        {
            std::ifstream in(path, std::ios::binary);
            good.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::filesystem::remove(path);
        if (std::string(bad.name) == "Folder") std::filesystem::create_directory(path);
        if (bad.make) std::ofstream(path, std::ios::binary) << bad.make(good);
        s->run("step 25");
        s->dump();
    }
    clickAndLeave(loads, "load");
    plays.run("pointer -100 -100\nstep 1\nclick");

    Json d = loads.dump();
    ASSERT_EQ(eventsOf(d, "snapshot", "load").size(), 1u);
    EXPECT_FALSE(eventsOf(d, "snapshot", "load")[0]["ok"].get<bool>());
    std::vector<Json> messages = Scenario::eventsOf(d, "dialog");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["kind"].get<std::string>(), "message");
    EXPECT_EQ(messages[0]["text"].get<std::string>(), bad.message);

    for (int frames : {1, 10}) {
        loads.run("step " + std::to_string(frames));
        plays.run("step " + std::to_string(frames));
        EXPECT_EQ(partsOf(loads.dumpText(), loads.world().globals()).state,
                  partsOf(plays.dumpText(), plays.world().globals()).state)
            << frames << " frames on";
    }
    EXPECT_EQ(fieldsOf(loads.dump(), "controller_medium")["wave_time"].get<double>(),
              40 + 3 + 25 + 3 + 11);
}

INSTANTIATE_TEST_SUITE_P(Files, BadSnapshot, testing::ValuesIn(kBadFiles),
                         testing_support::NameEachCase());

}  // namespace
