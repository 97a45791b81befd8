// How the profile reaches the disk: byte-order marks, symbolic links, files a kill left
// behind, writes that wait for nothing, and profiles too large to keep in step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/io/file_storage.h"
#include "tests/support/stderr_capture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

double readKey(const std::string& dir, const char* section, const char* key, double fallback) {
    tr::IniFileStorage ini(dir);
    return ini.readNumber("TDData.ini", section, key, fallback);
}

TEST(ProfileWriter, EveryLeadingByteOrderMarkGoesOnReadingAndOnWriting) {
    // Two marks hide the first header from a reader that strips one; a writer that strips one
    // would uncover it, and its old Sound key would win at the next launch.
    TempDir dir;
    const std::string bom = "\xEF\xBB\xBF";
    spit(dir.file("TDData.ini"), bom + bom + "[Settings]\nSound=1\n[Settings]\nSound=0\n");
    double before;
    {
        tr::IniFileStorage ini(dir.path());
        before = ini.readNumber("TDData.ini", "Settings", "Sound", -1);
        ini.writeNumber("TDData.ini", "Statistics", "Stat6", 5);
    }
    EXPECT_EQ(readKey(dir.path(), "Settings", "Sound", -1), before);
    EXPECT_EQ(slurp(dir.file("TDData.ini")).rfind("[Settings]\nSound=1\n", 0), 0u);
}

TEST(ProfileWriter, AProfileThatIsALinkIsWrittenThroughAndStaysALink) {
    // Relative and absolute links, and a link to a link, into a folder of their own.
    TempDir dir;
    fs::create_directories(dir.file("real"));
    spit(dir.file("real/profile.ini"), "[Settings]\nSound=0\n");
    for (const char* how : {"relative", "absolute", "chained"}) {
        SCOPED_TRACE(how);
        fs::path link = dir.file("TDData.ini");
        fs::remove(link);
        fs::remove(dir.file("hop"));
        if (std::string(how) == "relative") {
            fs::create_symlink("real/profile.ini", link);
        } else if (std::string(how) == "absolute") {
            fs::create_symlink(dir.file("real/profile.ini"), link);
        } else {
            fs::create_symlink("real/profile.ini", dir.file("hop"));
            fs::create_symlink("hop", link);
        }
        {
            tr::IniFileStorage ini(dir.path());
            EXPECT_EQ(ini.readNumber("TDData.ini", "Settings", "Sound", -1), 0);
            ini.writeNumber("TDData.ini", "Statistics", "Stat6", 7);
        }
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(slurp(dir.file("real/profile.ini")),
                  "[Settings]\nSound=0\n\n[Statistics]\nStat6=7\n");
        fs::remove(dir.file("real/profile.ini"));
        spit(dir.file("real/profile.ini"), "[Settings]\nSound=0\n");
        // Nothing else was made beside the link or the file.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("real")), fs::directory_iterator()),
                  1);
    }
}

TEST(ProfileWriter, ALinkThatLoopsIsRefusedWithOneMessageAndLeftAlone) {
    TempDir dir;
    fs::create_symlink("TDData.ini", dir.file("TDData.ini"));
    tr::IniFileStorage ini(dir.path());
    testing_support::StderrCapture captured;
    ini.writeNumber("TDData.ini", "Settings", "Sound", 0);
    ini.writeNumber("TDData.ini", "Settings", "Graphics", 0);
    ini.flush();
    std::string err = captured.stop();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(ini.writesOk());
    EXPECT_TRUE(fs::is_symlink(dir.file("TDData.ini")));
}

TEST(ProfileWriter, ATemporaryNameThatIsALinkOrAKilledWritesLeftoverIsNeverWrittenThrough) {
    // An older version wrote through the fixed name TDData.ini.tmp; a kill mid-write leaves
    // one behind. Both kinds are cleared at the next start, and what a link names is kept.
    TempDir dir;
    spit(dir.file("victim"), "keep me");
    fs::create_symlink(dir.file("victim"), dir.file("TDData.ini.tmp"));
    spit(dir.file("TDData.ini.tmp-4242-0"), "half a profi");
    spit(dir.file("TDData.ini.tmpfile"), "not ours");
    {
        tr::IniFileStorage ini(dir.path());
        ini.readNumber("TDData.ini", "Settings", "Sound", 1);
        ini.writeNumber("TDData.ini", "Settings", "Sound", 0);
    }
    EXPECT_EQ(slurp(dir.file("victim")), "keep me");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file("TDData.ini.tmp"))));
    EXPECT_FALSE(fs::exists(dir.file("TDData.ini.tmp-4242-0")));
    EXPECT_TRUE(fs::exists(dir.file("TDData.ini.tmpfile")));
    EXPECT_EQ(slurp(dir.file("TDData.ini")), "[Settings]\nSound=0\n");
}

TEST(ProfileWriter, WritesGoOutInTheBackgroundLatestFirstAndFlushWaitsForThem) {
    TempDir dir;
    tr::IniFileStorage ini(dir.path());
    // A kill streak: a thousand writes of one key, then the player's own setting.
    for (int i = 1; i <= 1000; ++i) ini.writeNumber("TDData.ini", "Statistics", "Stat6", i);
    ini.writeNumber("TDData.ini", "Settings", "Sound", 0);
    EXPECT_EQ(ini.readNumber("TDData.ini", "Statistics", "Stat6", 0), 1000) << "memory at once";
    ini.flush();
    EXPECT_EQ(slurp(dir.file("TDData.ini")), "[Statistics]\nStat6=1000\n\n[Settings]\nSound=0\n");
    EXPECT_TRUE(ini.writesOk());
}

TEST(ProfileWriter, AProfileTooLargeToKeepInStepReadsAsDefaultsAndIsNeverRewritten) {
    TempDir dir;
    std::string huge = "[Settings]\nSound=0\n" + std::string(tr::IniFileStorage::kMaxBytes, ';');
    spit(dir.file("TDData.ini"), huge);
    tr::IniFileStorage ini(dir.path());
    testing_support::StderrCapture captured;
    EXPECT_EQ(ini.readNumber("TDData.ini", "Settings", "Sound", 1), 1);
    ini.writeNumber("TDData.ini", "Settings", "Graphics", 0);
    ini.writeNumber("TDData.ini", "Statistics", "Stat6", 3);
    ini.flush();
    std::string err = captured.stop();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("larger than"), std::string::npos) << err;
    // The game goes on with what it set, and the file is as it was.
    EXPECT_EQ(ini.readNumber("TDData.ini", "Settings", "Graphics", 1), 0);
    EXPECT_EQ(slurp(dir.file("TDData.ini")), huge);
    EXPECT_FALSE(ini.writesOk());
}

}  // namespace
