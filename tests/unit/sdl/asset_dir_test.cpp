// Where the window finds its art: beside the executable in the build tree, at the install
// layout's place relative to it once installed, or where TURRET_ASSET_DIR says.
#include "runtime/sdl/asset_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace tr::sdl {
namespace {

constexpr const char* kInstalled = "../share/games/turret-road";

TEST(AssetDir, PicksTheFirstFolderThatExists) {
    testing_support::TempDir root;
    namespace fs = std::filesystem;
    const std::string bin = root.file("usr/games/");
    fs::create_directories(bin);
    const std::string beside = bin + "assets";
    // Nothing installed: `assets` beside the executable, so the loaders name the missing folder.
    EXPECT_EQ(findAssetDir(nullptr, bin, kInstalled), beside);
    EXPECT_EQ(findAssetDir("", bin, kInstalled), beside);

    fs::create_directories(root.file("usr/share/games/turret-road"));
    EXPECT_EQ(findAssetDir(nullptr, bin, kInstalled), root.file("usr/share/games/turret-road"));
    EXPECT_EQ(findAssetDir(nullptr, bin, ""), beside);

    // A build tree's folder beside the executable wins over an install it may sit in.
    fs::create_directories(beside);
    EXPECT_EQ(findAssetDir(nullptr, bin, kInstalled), beside);

    // The override is taken as given, even where nothing is.
    EXPECT_EQ(findAssetDir("/nowhere/art", bin, kInstalled), "/nowhere/art");
}

TEST(AssetDir, TheBuildTreeHasItsArtBesideTheGame) {
    // The test executable sits one folder below the game's in the build tree.
    const std::filesystem::path game = std::filesystem::path(TURRET_BINARY_DIR) / "assets";
    EXPECT_TRUE(std::filesystem::exists(game / "sprites.manifest")) << game;
}

}  // namespace
}  // namespace tr::sdl
