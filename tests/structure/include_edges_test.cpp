// Every #include of the product code against one table of allowed edges between folders: the
// runtime below everything, SDL only in the desktop platform, the game's folders in one order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game's folders, lowest first: each may include itself and the folders before it. The
// build links them in the same order (the top-level CMakeLists.txt).
const std::vector<std::string> kGameFolders = {
    "common",  "profile", "match_state", "effects", "enemies", "combat",
    "turrets", "match",   "frontend",    "aids",    "game",
};

// The engine's folders, which know no platform and no game.
const std::set<std::string> kRuntimeCore = {"runtime", "runtime/script", "runtime/audio",
                                            "runtime/display"};

std::set<std::string> coreAnd(std::initializer_list<std::string> more) {
    std::set<std::string> s = kRuntimeCore;
    s.insert(more);
    return s;
}

// Folder -> the folders its files may include. The one table the whole tree is checked against.
std::map<std::string, std::set<std::string>> allowedEdges() {
    std::map<std::string, std::set<std::string>> edges = {
        {"runtime/headless", coreAnd({"runtime/headless"})},
        // The browser build's loop (runtime/sdl/browser_game.cpp) runs inside the page's glue.
        {"runtime/sdl", coreAnd({"runtime/sdl", "runtime/web"})},
        {"runtime/web", coreAnd({"runtime/web"})},
        {"app", coreAnd({"runtime/headless", "runtime/sdl", "game", "app"})},
    };
    for (const std::string& core : kRuntimeCore) edges[core] = kRuntimeCore;
    std::set<std::string> below = kRuntimeCore;
    for (const std::string& folder : kGameFolders) {
        below.insert(folder);
        edges[folder] = below;
    }
    return edges;
}

// The only folder whose files may include SDL's headers.
constexpr const char* kSdlFolder = "runtime/sdl";

// Folders of the tree that are not product code: tests, tools, the package's files and build
// output may include anything.
const std::set<std::string> kUnchecked = {"tests",  "bench",   "fuzz",  "tools",    "build",
                                          "assets", "scripts", "cmake", "packaging"};

bool isSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".in";
}

// Every broken rule in the tree under `root`, one line each.
std::vector<std::string> violations(const fs::path& root) {
    const auto edges = allowedEdges();
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path rel = fs::relative(it->path(), root);
        const std::string top = rel.begin()->string();
        if (it->is_directory()) {
            if (kUnchecked.count(top) || top.starts_with(".")) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !isSource(rel) || rel.parent_path().empty()) continue;
        const std::string folder = rel.parent_path().generic_string();
        auto allowed = edges.find(folder);
        if (allowed == edges.end()) {
            out.push_back(rel.generic_string() + ": folder '" + folder + "' is not in the table");
            continue;
        }
        std::ifstream in(it->path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string where = rel.generic_string() + ":" + std::to_string(n) + ": ";
            const std::string target = m[2];
            if (m[1] == "<") {
                if (target.starts_with("SDL") && folder != kSdlFolder)
                    out.push_back(where + "SDL outside " + kSdlFolder);
                continue;
            }
            const std::string to = fs::path(target).parent_path().generic_string();
            if (!allowed->second.count(to))
                out.push_back(where + "'" + folder + "' may not include '" + target + "'");
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

TEST(IncludeEdges, TheWholeTreeKeepsTheTable) {
    const auto found = violations(TURRET_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(IncludeEdges, EveryGameFolderOfTheTreeIsInTheOrder) {
    for (const std::string& folder : kGameFolders)
        EXPECT_TRUE(fs::is_directory(fs::path(TURRET_SOURCE_DIR) / folder)) << folder;
}

// A small tree with one fault of each kind, so the check is known to see them.
class IncludeEdgesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        root =
            fs::temp_directory_path() /
            ("include_edges_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    fs::path root;
};

TEST_F(IncludeEdgesFixture, FlagsEveryKindOfFaultAndNothingElse) {
    write("enemies/ok.cpp",
          "#include \"enemies/enemy.h\"\n#include \"effects/floating_number.h\"\n"
          "#include \"runtime/world.h\"\n#include <vector>\n");
    write("enemies/climbs.cpp", "#include \"combat/shot_kinds.h\"\n");
    write("match/sdl.cpp", "#include <SDL.h>\n");
    write("runtime/core.cpp", "  #  include \"runtime/headless/runner.h\"\n");
    write("runtime/upward.h", "#include \"game/game.h\"\n");
    write("runtime/sdl/window.cpp", "#include <SDL.h>\n#include \"runtime/world.h\"\n");
    write("newfolder/x.cpp", "#include \"runtime/world.h\"\n");
    write("tests/anything.cpp", "#include <SDL.h>\n#include \"game/game.h\"\n");

    const std::vector<std::string> expected = {
        "enemies/climbs.cpp:1: 'enemies' may not include 'combat/shot_kinds.h'",
        "match/sdl.cpp:1: SDL outside runtime/sdl",
        "newfolder/x.cpp: folder 'newfolder' is not in the table",
        "runtime/core.cpp:1: 'runtime' may not include 'runtime/headless/runner.h'",
        "runtime/upward.h:1: 'runtime' may not include 'game/game.h'",
    };
    EXPECT_EQ(violations(root), expected) << joined(violations(root));
}

}  // namespace
