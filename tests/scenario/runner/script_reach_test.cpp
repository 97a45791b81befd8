// What a script can reach: a shared bug report run in the window writes numbers under plain
// names into the game's own profile in the data folder, and nothing anywhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game.h"
#include "runtime/io/file_io.h"
#include "runtime/script/recording.h"
#include "tests/support/scenario.h"

using testing_support::TempDir;

namespace {

namespace fs = std::filesystem;

// Runs scripts against a data folder that the test controls, then reads the files back from disk
// to see what was written. runIn makes a new session on each call, so only files carry over
// between calls on the same folder. Two tests put a file outside the data folder and check that
// refused lines leave it unchanged. The last one turns a recording's setup into commands and
// replays them in a fresh folder.
struct Outcome {
    int code;
    std::string err;
};

Outcome runIn(const std::string& dataDir, const std::string& script) {
    tr::HeadlessOptions o;
    o.dataDir = dataDir;
    tr::HeadlessSession session(o, game::registerGame);
    std::istringstream in(script);
    std::ostringstream out, err;
    int code = session.runner().run(in, out, err);
    return {code, err.str()};
}

std::string textOf(const std::string& path) {
    std::string text;
    tr::readWholeFile(path, text);
    return text;
}

TEST(ScriptReach, TheProfileCommandWritesOnlyTheGamesProfileUnderPlainNames) {
    TempDir root;
    // The data folder sits one level below the root, so "../.bashrc" leads from it to the file
    // made next, while everything stays inside the temporary folder.
    const std::string data = root.file("data");
    fs::create_directory(data);
    const std::string home = root.file(".bashrc");
    // The unnamed stream is closed at the end of this statement, so the text is on disk before any
    // script runs.
    std::ofstream(home) << "# the user's own\n";
    struct Case {
        std::string line;
        const char* mentions;
    };
    // The cases go from the file name to the section and key, then to the number. "./TDData.ini"
    // leads to the same file but is refused as well, so only the plain spelling is taken.
    // Characters such as =, [, ] and ; have a meaning in an INI file and are kept out of names.
    const Case cases[] = {
        {"profile ../.bashrc Settings Sound 1", "profile writes only the game's profile"},
        {"profile " + home + " Settings Sound 1", "profile writes only the game's profile"},
        {"profile TD3savegame Settings Sound 1", "not 'TD3savegame'"},
        {"profile ./TDData.ini Settings Sound 1", "profile writes only"},
        {"profile TDData.ini Settings $(id)# 1", "'$(id)#' is not a plain section or key name"},
        {"profile TDData.ini Settings a=b 1", "not a plain"},
        {"profile TDData.ini [Settings] Sound 1", "not a plain"},
        {"profile TDData.ini Set;tings Sound 1", "not a plain"},
        {"profile TDData.ini Settings Sound nan", "malformed number"},
        {"profile TDData.ini Settings Sound 1e999", "malformed number"},
        {"profile TDData.ini Settings Sound 0x", "malformed number"},
    };
    for (const Case& c : cases) {
        // Every case uses the same folder, so the file checks after the loop cover all the refused
        // lines together.
        Outcome r = runIn(data, c.line + "\n");
        EXPECT_EQ(r.code, 2) << c.line;
        EXPECT_EQ(r.err.rfind("line 1: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.line << " -> " << r.err;
    }
    EXPECT_EQ(textOf(home), "# the user's own\n");
    EXPECT_FALSE(fs::exists(fs::path(data) / "TDData.ini")) << "no refused line wrote anything";
    EXPECT_FALSE(fs::exists(fs::path(data) / "TD3savegame"));
    // The plain form still works.
    EXPECT_EQ(runIn(data, "profile TDData.ini Statistics Stat_6 -2.5e3\n").code, 0);
    // The whole file is compared: -2.5e3 is stored as -2500, and no section is left from the
    // refused lines.
    EXPECT_EQ(textOf(data + "/TDData.ini"), "[Statistics]\nStat_6=-2500\n");
}

TEST(ScriptReach, AProfileLinkedOutOfTheDataFolderIsNotWrittenByAScript) {
    TempDir root;
    const std::string data = root.file("data");
    fs::create_directory(data);
    const std::string outside = root.file("elsewhere.ini");
    std::ofstream(outside) << "[Settings]\nSound=1\n";
    // The name in the script is the allowed one, so the refusal can come only from where the link
    // leads.
    fs::create_symlink(outside, data + "/TDData.ini");
    Outcome r = runIn(data, "profile TDData.ini Settings Sound 0\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("links to a file outside the data folder"), std::string::npos) << r.err;
    EXPECT_EQ(textOf(outside), "[Settings]\nSound=1\n");

    // A link that stays inside the folder is the folder's own file.
    TempDir inside;
    std::ofstream(inside.file("real.ini")) << "";
    // A relative target is resolved from the folder holding the link, so this one leads to
    // real.ini beside it.
    fs::create_symlink("real.ini", inside.file("TDData.ini"));
    EXPECT_EQ(runIn(inside.path(), "profile TDData.ini Settings Sound 0\n").code, 0);
    EXPECT_EQ(textOf(inside.file("real.ini")), "[Settings]\nSound=0\n");
}

TEST(ScriptReach, ARecordingCarriesOnlyTheProfileLinesItsReplayTakes) {
    tr::Recording::Setup setup;
    // Two entries have names the profile command refuses, one with a hyphen and one with a space.
    // Those are left out of the commands, while 1e300 is large but finite and stays.
    setup.profile = {{"TDData.ini", {"Settings", "Sound", 0, 0}},
                     {"TDData.ini", {"Mods", "colour-depth", 3, 3}},
                     {"TDData.ini", {"My Mods", "Speed", 2, 2}},
                     {"TDData.ini", {"Statistics", "Stat6", 1e300, 1e300}}};
    const std::string commands = tr::Recording::setupCommands(setup);
    EXPECT_NE(commands.find("profile TDData.ini Settings Sound 0\n"), std::string::npos);
    EXPECT_NE(commands.find("profile TDData.ini Statistics Stat6 1e+300\n"), std::string::npos);
    EXPECT_EQ(commands.find("colour-depth"), std::string::npos);
    EXPECT_EQ(commands.find("My Mods"), std::string::npos);
    TempDir fresh;
    Outcome r = runIn(fresh.path(), commands);
    // One refused line would end the replay with code 2, so 0 shows that every line written was
    // accepted.
    EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
