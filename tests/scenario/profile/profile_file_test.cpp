// The profile as the game uses it: what start-up reads from files of every shape, and what
// the game's writes leave in the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/io/file_storage.h"
#include "tests/support/scenario.h"

using testing_support::Json;
using testing_support::Scenario;
using testing_support::TempDir;

namespace {

// Names as they appear in the dump's "globals". The first-launch test picks the expected default
// by prefix: 0 for a name starting with "Ach", 1 for the others. A setting that starts at 0 would
// not fit this list.
const char* const kSettingsAndAchievements[] = {"soundon", "graphics", "Ach1", "Ach2", "Ach3",
                                                "Ach4",    "Ach5",     "Ach6", "Ach7", "Ach8",
                                                "Ach9",    "Ach10",    "Ach11"};
// The order matches the file's keys: Stat3 is the third name, highwavehard, and Stat6 the sixth,
// totalgold.
const char* const kStatistics[] = {"highwaveeasy",    "highwavemedium", "highwavehard",
                                   "highwaveextreme", "goldinonematch", "totalgold",
                                   "soldierkilled",   "elitekilled",    "bosskilled"};

// The temporary stream closes at the end of the statement, so the text is on disk before a
// Scenario starts. Binary mode keeps line ends and junk bytes exactly as given.
void writeProfile(const TempDir& dir, const std::string& text) {
    std::ofstream(dir.file("TDData.ini"), std::ios::binary) << text;
}

std::string profileText(const TempDir& dir) {
    std::string text;
    tr::readWholeFile(dir.file("TDData.ini"), text);
    return text;
}

// The last "global_volume" event wins. With none in the dump the result is -1, which matches no
// volume a test expects, so a missing event fails too.
double globalVolume(const Json& d) {
    double v = -1;
    for (const Json& e : Scenario::eventsOf(d, "sound"))
        if (e["op"].get<std::string>() == "global_volume") v = e["value"].get<double>();
    return v;
}

TEST(Profile, FirstLaunchWithoutAFileHasSoundAndEffectsOnAndNothingEarned) {
    TempDir dir;
    Scenario s({.dataDir = dir.path()});
    // Dumped before any step, so it shows the work of start-up alone.
    Json d = s.dump();
    const Json& g = d["globals"];
    for (const char* name : kSettingsAndAchievements)
        EXPECT_EQ(g[name].get<double>(), std::string(name).starts_with("Ach") ? 0 : 1) << name;
    for (const char* name : kStatistics) EXPECT_EQ(g[name].get<double>(), 0) << name;
    EXPECT_EQ(globalVolume(d), 1);
    EXPECT_TRUE(Scenario::eventsOf(d, "file").empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("TDData.ini"))) << "start-up writes nothing";
}

TEST(Profile, APartialFileGivesItsValuesAndDefaultsForTheRest) {
    TempDir dir;
    // Stat6 stands before Stat3 and most keys are absent, so values must be found by key and not
    // by position.
    writeProfile(dir,
                 "[Settings]\nSound=0\n[Achievements]\nAch2=1\n[Statistics]\nStat6=120\n"
                 "Stat3=17\n");
    Scenario s({.dataDir = dir.path()});
    Json d = s.dump();
    const Json& g = d["globals"];
    EXPECT_EQ(g["soundon"].get<double>(), 0);
    EXPECT_EQ(g["graphics"].get<double>(), 1);
    EXPECT_EQ(g["Ach2"].get<double>(), 1);
    EXPECT_EQ(g["Ach1"].get<double>(), 0);
    EXPECT_EQ(g["totalgold"].get<double>(), 120);
    EXPECT_EQ(g["highwavehard"].get<double>(), 17);
    EXPECT_EQ(g["highwaveeasy"].get<double>(), 0);
    EXPECT_EQ(globalVolume(d), 0) << "the menu music starts silent";
}

TEST(Profile, TheGamesWritesKeepWhatTheFileHeldBeyondItsOwnKeys) {
    TempDir dir;
    writeProfile(dir,
                 "; my notes\n[Settings]\nSound=1\nLanguage=fr\n\n[Cloud]\nToken=abc\n"
                 "[Statistics]\nStat5=10\n");
    Scenario s({.dataDir = dir.path(), .screen = "rm_easy2"});
    // One step is enough for the match's 400 gold to beat the stored 10. The comparison covers the
    // whole text, so a lost comment, a moved section or an added key fails as well.
    s.run("step 1");
    EXPECT_EQ(profileText(dir),
              "; my notes\n[Settings]\nSound=1\nLanguage=fr\n\n[Cloud]\nToken=abc\n"
              "[Statistics]\nStat5=400\n");
}

TEST(Profile, AFileThatIsNotTextReadsAsDefaultsAndRecordsStillReachIt) {
    TempDir dir;
    std::string junk;
    // A fixed formula gives the same bytes on every run: i = 0 gives 0, and i = 7 gives (259 + 1)
    // % 256 = 4.
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37 + i / 7) % 256);
    writeProfile(dir, junk);
    {
        Scenario s({.dataDir = dir.path(), .screen = "rm_medium2"});
        Json d = s.dump();
        EXPECT_EQ(d["globals"]["soundon"].get<double>(), 1);
        EXPECT_EQ(d["globals"]["goldinonematch"].get<double>(), 0);
        // The space key brings on the first wave, which makes the wave record 1.
        s.run("key space\nstep 1");
    }
    // The first game has ended with its block, so this one can know 400 and 1 only from the file.
    Scenario next({.dataDir = dir.path()});
    Json d = next.dump();
    EXPECT_EQ(d["globals"]["goldinonematch"].get<double>(), 400);
    EXPECT_EQ(d["globals"]["highwavemedium"].get<double>(), 1);
}

TEST(Profile, RecordsOfAMatchAreThereAtTheNextStartUp) {
    TempDir dir;
    Scenario s({.dataDir = dir.path(), .screen = "rm_extreme3"});
    s.run("set soldiercounter 12\nkey space\nstep 1\nset lives 0\nstep 31");
    Json d = s.dump();
    // The checks below hold only once the lost match has led back to the title screen.
    ASSERT_EQ(d["screen"].get<std::string>(), "rm_title2");
    const Json& g = d["globals"];
    EXPECT_EQ(g["soldierkilled"].get<double>(), 12) << "reloaded from the file";
    EXPECT_EQ(g["highwaveextreme"].get<double>(), 1);
    EXPECT_EQ(g["soldiercounter"].get<double>(), 0) << "the match's counters start again";
    // The first game is still alive here, so the records must reach the file without waiting for
    // its end.
    Scenario later({.dataDir = dir.path()});
    EXPECT_EQ(later.dump()["globals"]["soldierkilled"].get<double>(), 12);
}

TEST(Profile, ANonNumberValueReadsAsItsDefault) {
    TempDir dir;
    // Sound defaults to 1, so reading "loud" as 0 would show. Graphics=0 proves that a bad value
    // does not spoil its neighbour.
    writeProfile(dir, "[Settings]\nSound=loud\nGraphics=0\n[Statistics]\nStat1=many\n");
    Scenario s({.dataDir = dir.path()});
    const Json g = s.dump()["globals"];
    EXPECT_EQ(g["soundon"].get<double>(), 1);
    EXPECT_EQ(g["graphics"].get<double>(), 0);
    EXPECT_EQ(g["highwaveeasy"].get<double>(), 0);
}

}  // namespace
