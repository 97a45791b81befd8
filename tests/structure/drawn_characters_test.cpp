// The page's fonts are cut to printable ASCII (web/CMakeLists.txt): every string literal of the
// game's code stays within it, so no text the game draws falls outside the fonts it ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kProductFolders[] = {"runtime", "common",   "profile", "match_state",
                                       "effects", "enemies",  "combat",  "turrets",
                                       "match",   "frontend", "aids",    "game"};

TEST(DrawnCharacters, EveryStringLiteralOfTheGameIsPrintableAscii) {
    const std::regex literal(R"re("(?:[^"\\\n]|\\.)*")re");
    int files = 0;
    for (const char* folder : kProductFolders) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(TURRET_SOURCE_DIR) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end;
                     ++m) {
                    for (unsigned char c : m->str())
                        EXPECT_TRUE(c >= 0x20 && c <= 0x7e)
                            << entry.path().string() << ":" << number << ": " << m->str();
                }
            }
        }
    }
    EXPECT_GT(files, 0) << "no sources under " << TURRET_SOURCE_DIR;
}

}  // namespace
