// Every #include of the product code against one table of allowed edges between folders: the
// engine's folders below everything, SDL only in the desktop platform, the game's folders in
// one order; the table is the build's own list of folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders of the product code in their order, each with the folders it builds on, as the
// build reads them (cmake/folders.txt).
struct Folder {
    std::string name;
    std::vector<std::string> buildsOn;
};

std::vector<Folder> folderOrder(const fs::path& list) {
    std::ifstream in(list);
    std::vector<Folder> folders;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Folder f;
        if (!(words >> f.name) || f.name.starts_with("#")) continue;
        for (std::string w; words >> w;) f.buildsOn.push_back(w);
        folders.push_back(std::move(f));
    }
    return folders;
}

const std::vector<Folder>& theOrder() {
    static const std::vector<Folder> order =
        folderOrder(fs::path(TURRET_SOURCE_DIR) / "cmake" / "folders.txt");
    return order;
}

// Folder -> the folders its files may include: itself, what it builds on and what those may
// include. A folder builds only on folders before it.
std::map<std::string, std::set<std::string>> allowedEdges() {
    std::map<std::string, std::set<std::string>> edges;
    for (const Folder& f : theOrder()) {
        std::set<std::string>& mine = edges[f.name];
        mine.insert(f.name);
        for (const std::string& below : f.buildsOn) {
            auto it = edges.find(below);
            if (it != edges.end()) mine.insert(it->second.begin(), it->second.end());
        }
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

TEST(IncludeEdges, TheOrderNamesFoldersOfTheTreeEachAfterWhatItBuildsOn) {
    ASSERT_FALSE(theOrder().empty());
    std::set<std::string> before;
    for (const Folder& f : theOrder()) {
        EXPECT_TRUE(fs::is_directory(fs::path(TURRET_SOURCE_DIR) / f.name)) << f.name;
        for (const std::string& below : f.buildsOn)
            EXPECT_TRUE(before.count(below)) << f.name << " builds on " << below;
        EXPECT_TRUE(before.insert(f.name).second) << f.name << " twice";
    }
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
          "#include \"runtime/world/world.h\"\n#include <vector>\n");
    write("enemies/climbs.cpp", "#include \"combat/shot_kinds.h\"\n");
    write("match/sdl.cpp", "#include <SDL.h>\n");
    write("runtime/core.cpp", "  #  include \"runtime/headless/runner.h\"\n");
    write("runtime/upward.h", "#include \"game/game.h\"\n");
    write("runtime/sdl/window.cpp", "#include <SDL.h>\n#include \"runtime/world/world.h\"\n");
    write("runtime/draw/climbs.h", "#include \"runtime/world/world.h\"\n");
    write("newfolder/x.cpp", "#include \"runtime/world/world.h\"\n");
    write("tests/anything.cpp", "#include <SDL.h>\n#include \"game/game.h\"\n");

    const std::vector<std::string> expected = {
        "enemies/climbs.cpp:1: 'enemies' may not include 'combat/shot_kinds.h'",
        "match/sdl.cpp:1: SDL outside runtime/sdl",
        "newfolder/x.cpp: folder 'newfolder' is not in the table",
        "runtime/core.cpp:1: 'runtime' may not include 'runtime/headless/runner.h'",
        "runtime/draw/climbs.h:1: 'runtime/draw' may not include 'runtime/world/world.h'",
        "runtime/upward.h:1: 'runtime' may not include 'game/game.h'",
    };
    EXPECT_EQ(violations(root), expected) << joined(violations(root));
}

}  // namespace
