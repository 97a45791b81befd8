// The profile's INI file: what it reads from files of every shape, and what a write keeps.
#include "runtime/io/file_storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "tests/support/scenario.h"
#include "tests/support/stderr_capture.h"

namespace {

using testing_support::TempDir;

// Runs IniFileStorage against real files in a temporary folder, from tidy ones to junk, a pipe and
// UTF-16. A test that needs a file puts its raw bytes in place before the storage first touches
// it, then reads and writes keys through the storage. fileText flushes before it looks at the
// disk, as a write need not have arrived there earlier. Failures are judged by writesOk, the
// messages on stderr and what is left in the folder.
class IniStorage : public testing::Test {
  protected:
    // Binary mode keeps the line ends byte for byte, and the temporary stream closes at the end of
    // the statement, so the text is on disk on return.
    void writeFile(const std::string& text) {
        std::ofstream(dir.file("TDData.ini"), std::ios::binary) << text;
    }
    std::string fileText() {
        ini.flush();
        std::string text;
        tr::readWholeFile(dir.file("TDData.ini"), text);
        return text;
    }
    double read(const char* section, const char* key, double fallback = -1) {
        return ini.readNumber("TDData.ini", section, key, fallback);
    }
    void write(const char* section, const char* key, double value) {
        ini.writeNumber("TDData.ini", section, key, value);
    }

    // Has to stand before ini: members are built in this order and ini takes its path, and they
    // are destroyed in reverse, so the folder outlives the storage.
    TempDir dir;
    tr::IniFileStorage ini{dir.path()};
};

TEST_F(IniStorage, AMissingFileOrKeyReadsAsTheFallbackAndTheFirstWriteCreatesTheFile) {
    EXPECT_EQ(read("Settings", "Sound", 1), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("TDData.ini"))) << "reading creates nothing";
    write("Statistics", "Stat6", 12);
    EXPECT_EQ(read("Statistics", "Stat6"), 12);
    EXPECT_EQ(read("Statistics", "Stat5", 0), 0);
    EXPECT_EQ(read("Settings", "Stat6", 7), 7) << "a key belongs to its section";
    EXPECT_TRUE(ini.writesOk());
}

TEST_F(IniStorage, ValuesReadBackAsTheSameNumber) {
    // Values such as 0.1 and 1.0 / 3 come back equal only if the text holds enough digits, up to
    // 17. Since -0.0 == 0, the last one checks the value but not the sign.
    const double values[] = {0,    1,       -1,   400,       0.1,  1.0 / 3, 1e15,
                             1e20, -2.5e-7, 5000, 123456789, 0.85, 1e300,   -0.0};
    auto keyOf = [](int i) {
        std::string key = "K";
        key += std::to_string(i);
        return key;
    };
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
        write("Statistics", keyOf(i).c_str(), values[i]);
        EXPECT_EQ(read("Statistics", keyOf(i).c_str()), values[i]) << i;
    }
    // And from the file, as the next launch reads it.
    ini.flush();
    tr::IniFileStorage next(dir.path());
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
        EXPECT_EQ(next.readNumber("TDData.ini", "Statistics", keyOf(i), -1), values[i]) << i;
}

TEST_F(IniStorage, AWriteReplacesItsKeyInPlaceAndKeepsEveryOtherLine) {
    writeFile(
        "; written by hand\n"
        "[Settings]\n"
        "Sound=1\n"
        "Volume=11\n"
        "\n"
        "[Mods]\n"
        "colour = teal\n"
        "[Statistics]\n"
        "Stat1=4\n");
    // Three places for a write: an existing key changes on its own line, a new key goes to the end
    // of its section, and a new section is added at the end after a blank line.
    write("Settings", "Sound", 0);
    write("Statistics", "Stat2", 9);
    write("Achievements", "Ach3", 1);
    EXPECT_EQ(fileText(),
              "; written by hand\n"
              "[Settings]\n"
              "Sound=0\n"
              "Volume=11\n"
              "\n"
              "[Mods]\n"
              "colour = teal\n"
              "[Statistics]\n"
              "Stat1=4\n"
              "Stat2=9\n"
              "\n"
              "[Achievements]\n"
              "Ach3=1\n");
}

TEST_F(IniStorage, ReadsFilesWrittenByOtherTools) {
    writeFile(
        "\xEF\xBB\xBF[Settings]\r\n"
        "  Sound = 0  \r\n"
        "Graphics=\"1\"\r\n"
        "# a comment=5\r\n"
        "[ Statistics ]\r\n"
        "Stat1=12.0\r\n"
        "Stat2=1e2\r\n");
    EXPECT_EQ(read("Settings", "Sound"), 0) << "a byte-order mark hides no section";
    EXPECT_EQ(read("Settings", "Graphics"), 1);
    // A line that starts with # is a comment even when it holds an equals sign, so the lookup
    // gives the fallback of -1.
    EXPECT_EQ(read("Settings", "# a comment"), -1);
    // The spaces inside the section's brackets do not count as part of its name.
    EXPECT_EQ(read("Statistics", "Stat1"), 12);
    EXPECT_EQ(read("Statistics", "Stat2"), 100);
}

TEST_F(IniStorage, AValueThatIsNotANumberReadsAsTheFallback) {
    writeFile(
        "[Statistics]\n"
        "Stat1=lots\n"
        "Stat2=\n"
        "Stat3=12abc\n"
        "Stat4=nan\n"
        "Stat5=inf\n"
        "Stat6=1e999\n"
        "Stat7\n"
        "Stat8=3\n");
    // 1e999 is too large for a double, and Stat7 has no equals sign at all; both are treated like
    // text that is no number.
    for (const char* key : {"Stat1", "Stat2", "Stat3", "Stat4", "Stat5", "Stat6", "Stat7"})
        EXPECT_EQ(read("Statistics", key, 42), 42) << key;
    // The good line comes last, to show that the bad ones before it do not end the reading.
    EXPECT_EQ(read("Statistics", "Stat8", 42), 3);
    write("Statistics", "Stat1", 5);
    EXPECT_EQ(read("Statistics", "Stat1"), 5) << "a write repairs the bad value";
}

TEST_F(IniStorage, AFileThatIsNotTextReadsAsDefaultsAndStillTakesWrites) {
    std::string junk;
    // 131 is odd, so every 256 steps run through all 256 byte values, zero bytes, line ends and
    // brackets among them.
    for (int i = 0; i < 2000; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
    // The length is passed because the literal holds zero bytes; without it the string would end
    // at the first one and be empty.
    junk += std::string("\0\0[Settings\0]\n=\n", 16);
    writeFile(junk);
    EXPECT_EQ(read("Settings", "Sound", 1), 1);
    write("Settings", "Sound", 0);
    EXPECT_EQ(read("Settings", "Sound", 1), 0);
    // Only the front is compared, since the written setting is added after the junk.
    EXPECT_EQ(fileText().substr(0, junk.size()), junk) << "what it does not understand it keeps";
}

TEST_F(IniStorage, AFailedWriteIsReportedOnceAndLeavesTheOldFileWhole) {
    writeFile("[Settings]\nSound=1\n");
    // The target is a folder now: the rename over it must fail.
    std::filesystem::remove(dir.file("TDData.ini"));
    // The inner folder keeps the target from being empty, so it cannot be removed as an empty
    // folder either.
    std::filesystem::create_directories(dir.file("TDData.ini") + "/inside");
    testing_support::StderrCapture captured;
    write("Settings", "Sound", 0);
    // A second write gives the storage another chance to complain; the newline count below allows
    // one message for both.
    write("Settings", "Graphics", 0);
    ini.flush();
    std::string err = captured.stop();
    EXPECT_FALSE(ini.writesOk());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("TDData.ini"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("TDData.ini")));
    // The 0 that could not be saved is not read back here; the key gives its fallback. With a
    // UTF-16 file, tested further down, the written value stays readable.
    EXPECT_EQ(read("Settings", "Sound", 7), 7);
}

TEST_F(IniStorage, AFileThatCannotBeReadIsNotReplacedByAWrite) {
    writeFile("[Statistics]\nStat6=9000\n");
    ::chmod(dir.file("TDData.ini").c_str(), 0);
    // Permission bits do not stop root, so the test tries to open the file first.
    std::ifstream probe(dir.file("TDData.ini"));
    if (probe) GTEST_SKIP() << "running with rights that read any file";
    testing_support::StderrCapture captured;
    write("Statistics", "Stat5", 400);
    ini.flush();
    captured.stop();
    ::chmod(dir.file("TDData.ini").c_str(), 0644);
    EXPECT_FALSE(ini.writesOk());
    // Had the unreadable file been taken for an empty one, the write would have replaced it with
    // Stat5 alone and the 9000 would be lost.
    EXPECT_EQ(read("Statistics", "Stat6"), 9000);
}

TEST_F(IniStorage, APipeInPlaceOfTheFileNeitherBlocksNorIsReplaced) {
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("TDData.ini").c_str(), 0600), 0);
    EXPECT_EQ(read("Settings", "Sound", 1), 1);
    testing_support::StderrCapture captured;
    write("Settings", "Sound", 0);
    ini.flush();
    captured.stop();
    EXPECT_FALSE(ini.writesOk());
    EXPECT_EQ(std::filesystem::status(dir.file("TDData.ini")).type(),
              std::filesystem::file_type::fifo);
}

TEST_F(IniStorage, TheDataFolderIsCreatedWhenMissing) {
    tr::IniFileStorage nested(dir.path() + "/a/b");
    nested.writeNumber("TDData.ini", "Settings", "Graphics", 0);
    EXPECT_EQ(nested.readNumber("TDData.ini", "Settings", "Graphics", 1), 0);
    nested.flush();
    // A set, because a directory iterator gives its entries in no fixed order.
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() + "/a/b"))
        files.insert(e.path().filename());
    EXPECT_EQ(files, (std::set<std::string>{"TDData.ini", tr::FolderFiles::kLockFile}))
        << "no temporary file is left";
}

TEST_F(IniStorage, AFileWithOnlyCarriageReturnsIsReadAndKeepsItsLineEnds) {
    writeFile("[Settings]\rSound=0\rGraphics=0\r[Statistics]\rStat1=12\r");
    EXPECT_EQ(read("Settings", "Sound"), 0);
    EXPECT_EQ(read("Settings", "Graphics"), 0);
    EXPECT_EQ(read("Statistics", "Stat1"), 12);
    // The added line has to end in a lone carriage return, like the others in the file.
    write("Statistics", "Stat2", 3);
    EXPECT_EQ(fileText(), "[Settings]\rSound=0\rGraphics=0\r[Statistics]\rStat1=12\rStat2=3\r");
}

TEST_F(IniStorage, AFileInUtf16IsRefusedWithAMessageAndNeverRewritten) {
    // Notepad's "Unicode", in both byte orders, with UTF-8 marks before it or not.
    auto utf16 = [](const std::string& ascii, bool bigEndian, bool utf8Mark) {
        std::string out = utf8Mark ? "\xEF\xBB\xBF" : "";
        out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        // Each character becomes two bytes with the zero first in big-endian order: 'S' is 00 53
        // there and 53 00 in little-endian.
        for (char c : ascii) {
            if (bigEndian) out += '\0';
            out += c;
            if (!bigEndian) out += '\0';
        }
        return out;
    };
    for (bool bigEndian : {false, true}) {
        for (bool mark : {true, false}) {
            SCOPED_TRACE(std::string(bigEndian ? "big" : "little") + (mark ? ", UTF-8 mark" : ""));
            // A folder and a storage for each case, so that every file is met afresh and its
            // message is counted alone.
            TempDir own;
            const std::string text = utf16("[Settings]\r\nSound=0\r\n", bigEndian, mark);
            std::ofstream(own.file("TDData.ini"), std::ios::binary) << text;
            tr::IniFileStorage storage(own.path());
            // Capturing starts before the first read, so the message is counted whichever of the
            // read, the write or the flush prints it.
            testing::internal::CaptureStderr();
            EXPECT_EQ(storage.readNumber("TDData.ini", "Settings", "Sound", 1), 1);
            storage.writeNumber("TDData.ini", "Settings", "Graphics", 0);
            storage.flush();
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_NE(err.find("is in UTF-16"), std::string::npos) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_EQ(storage.readNumber("TDData.ini", "Settings", "Graphics", 1), 0)
                << "play goes on with the setting in memory";
            std::string after;
            tr::readWholeFile(own.file("TDData.ini"), after);
            EXPECT_TRUE(after == text) << "the file is left as it was";
        }
    }
}

TEST(IniNumber, ParsesOnlyWholeNumberTexts) {
    double v = -1;
    // Outer spaces and one pair of quotes are dropped, and all that remains must be a single
    // number: "1 2" and "1,5" fail although they begin with one.
    EXPECT_TRUE(tr::parseIniNumber(" 2.5 ", v));
    EXPECT_EQ(v, 2.5);
    EXPECT_TRUE(tr::parseIniNumber("\"7\"", v));
    EXPECT_EQ(v, 7);
    for (const char* bad : {"", " ", "1,5", "one", "1 2", "\"\"", "nan", "-inf"})
        EXPECT_FALSE(tr::parseIniNumber(bad, v)) << bad;
    // Whole numbers get no decimal point, and 0.1 is written in its short form, not as
    // 0.10000000000000001.
    EXPECT_EQ(tr::iniNumber(400), "400");
    EXPECT_EQ(tr::iniNumber(0.1), "0.1");
}

TEST_F(IniStorage, APassReadsEveryKeyAsSingleReadsWould) {
    writeFile(
        "[Settings]\nSound=0\nGraphics=lots\n[Statistics]\nStat6=12\nStat6=99\n"
        "[Achievements]\nAch1=1\n[Statistics]\nStat7=3\n");
    std::vector<tr::IniNumber> pass = {{"Settings", "Sound", 1},    {"Settings", "Graphics", 1},
                                       {"Statistics", "Stat6", 0},  {"Statistics", "Stat7", 0},
                                       {"Achievements", "Ach1", 0}, {"Achievements", "Ach2", 0},
                                       {"Settings", "Ach1", 5}};
    ini.readNumbers("TDData.ini", pass);
    for (const auto& k : pass)
        EXPECT_EQ(k.value, read(k.section.c_str(), k.key.c_str(), k.fallback)) << k.key;
    // The loop above only shows that both ways of reading agree; these literals show that they
    // agree on the right values.
    EXPECT_EQ(pass[0].value, 0);
    EXPECT_EQ(pass[1].value, 1) << "not a number: the fallback";
    EXPECT_EQ(pass[2].value, 12) << "the first line for a key";
    EXPECT_EQ(pass[3].value, 3) << "a section that appears twice";
    EXPECT_EQ(pass[5].value, 0);
    // Ach1 is 1 under Achievements, but Settings has no such key, so its fallback of 5 stands.
    EXPECT_EQ(pass[6].value, 5);
}

}  // namespace
