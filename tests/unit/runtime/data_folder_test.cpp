// The data folder on the disk: one copy of the game at a time writes into it, and what a killed
// write left behind is cleared at the start, by names no file of the player's has, in the data
// folder only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/io/data_files.h"
#include "runtime/io/file_storage.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Checks how the storages treat a folder: who may write in it, which stray files go and which must
// stay. A disk test plants files with plain streams first and builds a storage or a FolderFiles
// after, because construction takes the lock and does the clearing, apart from the older
// saved-game leftovers. What reached the disk is then read back past the storages. Profile changes
// are looked for there only after a flush or once the storage is gone, while a snapshot save
// reports its outcome at once. The last test runs the same storages over files held in memory.
void spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The result of the read is dropped, so callers compare with text that is not empty and ask
// fs::exists when the question is whether a file is there.
std::string slurp(const std::string& path) {
    std::string text;
    tr::readWholeFile(path, text);
    return text;
}

// The lock as another copy of the game holds it: a lock of its own on the lock file.
class OtherCopy {
  public:
    // flock ties a lock to the open file, not to the process, so this second open conflicts with
    // the game's own lock even inside one test program. O_CREAT is needed because a fresh folder
    // has no lock file yet, and LOCK_NB makes a lock already held fail the check instead of
    // hanging the test.
    explicit OtherCopy(const TempDir& dir)
        : fd_(::open(dir.file(tr::FolderFiles::kLockFile).c_str(), O_RDWR | O_CREAT, 0666)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    // Closing the only descriptor releases the lock, so the end of the object's scope is the
    // moment the other copy quits.
    ~OtherCopy() { ::close(fd_); }

  private:
    int fd_;
};

TEST(DataFolder, ASecondCopyOfTheGameSaysTheFolderIsInUseAndWritesNothing) {
    TempDir dir;
    spit(dir.file("TDData.ini"), "[Settings]\nSound=1\n");
    // Has the form of a leftover that a start would clear; here it belongs to a write still going
    // on, so a game without the lock must leave it.
    spit(dir.file(".TDData.ini.turret-road-tmp-41-0"), "the other copy is writing this");
    {
        OtherCopy other(dir);
        // Capturing starts before the construction, since that is when the message is printed.
        testing::internal::CaptureStderr();
        // Both storages share this one object, and the single line counted below covers them both.
        auto files = std::make_shared<tr::FolderFiles>(dir.path());
        tr::IniFileStorage profile(files);
        tr::SnapshotFileStorage snapshots(files);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("is in use by another copy of the game"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "said once: " << err;
        EXPECT_FALSE(files->writable());

        // The fallback is the opposite of the expected value here and in the read after the write:
        // 1 can only come from the file, and the later 0 only from the change kept in memory.
        EXPECT_EQ(profile.readNumber("TDData.ini", "Settings", "Sound", 0), 1) << "it reads";
        profile.writeNumber("TDData.ini", "Settings", "Sound", 0);
        profile.flush();
        EXPECT_EQ(profile.readNumber("TDData.ini", "Settings", "Sound", 1), 0) << "in memory";
        EXPECT_FALSE(snapshots.save("TD3savegame", "a game"));
        EXPECT_EQ(slurp(dir.file("TDData.ini")), "[Settings]\nSound=1\n");
        EXPECT_FALSE(fs::exists(dir.file("TD3savegame")));
        EXPECT_TRUE(fs::exists(dir.file(".TDData.ini.turret-road-tmp-41-0")))
            << "nothing of the other copy's is cleared";
    }
    // Once the other copy is gone, the folder is this game's again.
    tr::IniFileStorage profile(dir.path());
    // Building the storage was enough to clear it: the lock was free this time.
    EXPECT_FALSE(fs::exists(dir.file(".TDData.ini.turret-road-tmp-41-0")));
    profile.writeNumber("TDData.ini", "Settings", "Sound", 0);
    profile.flush();
    EXPECT_EQ(slurp(dir.file("TDData.ini")), "[Settings]\nSound=0\n");
    EXPECT_TRUE(profile.writesOk());
}

// Two separate opens of the lock file would conflict under flock even in one process, so storages
// built from the same path have to come to one shared lock.
TEST(DataFolder, StorageOfOneProcessSharesTheLock) {
    // A session's profile and snapshots, or two sessions of one test, never lock each other out.
    TempDir dir;
    tr::IniFileStorage a(dir.path());
    tr::SnapshotFileStorage b(dir.path());
    EXPECT_TRUE(b.save("TD3savegame", "x"));
    a.writeNumber("TDData.ini", "Settings", "Sound", 0);
    a.flush();
    EXPECT_TRUE(a.writesOk());
}

TEST(DataFolder, TheStartClearsOnlyTheGamesOwnLeftoversInTheDataFolder) {
    TempDir dir;
    // The full form is a leading dot, the name of the file being written, the marker, and two
    // numbers joined by a dash.
    const char* const kLeftovers[] = {".TDData.ini.turret-road-tmp-4242-0",
                                      ".TD3savegame.turret-road-tmp-17-3"};
    // Near misses: other markers, no numbers, a second number that is absent, no leading dot, and
    // last the saved game itself. A looser match would delete one of them.
    const char* const kTheirs[] = {"notes.tmp",
                                   "TDData.ini.tmp-backup",
                                   "TDData.ini.tmp-1-x",
                                   ".TD3savegame.turret-road-tmp-x",
                                   ".TD3savegame.turret-road-tmp-1-",
                                   "TD3savegame.turret-road-tmp-1-2",
                                   "TD3savegame"};
    for (const char* name : kLeftovers) spit(dir.file(name), "half a file");
    for (const char* name : kTheirs) spit(dir.file(name), "the player's");
    fs::create_directory(dir.file(".TDData.ini.turret-road-tmp-5-5"));  // a folder: not ours
    spit(dir.file("victim"), "keep me");
    fs::create_symlink(dir.file("victim"), dir.file(".TD3savegame.turret-road-tmp-8-8"));

    // Nothing is read or saved through this object; its construction alone does the clearing.
    tr::FolderFiles files(dir.path());
    for (const char* name : kLeftovers) EXPECT_FALSE(fs::exists(dir.file(name))) << name;
    for (const char* name : kTheirs) EXPECT_EQ(slurp(dir.file(name)), "the player's") << name;
    EXPECT_TRUE(fs::is_directory(dir.file(".TDData.ini.turret-road-tmp-5-5")));
    // symlink_status looks at the link itself. Plain exists follows it, and would also say false
    // for a link left behind whose target had been deleted.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file(".TD3savegame.turret-road-tmp-8-8"))))
        << "a link by our name goes itself";
    EXPECT_EQ(slurp(dir.file("victim")), "keep me") << "what it named stays";
}

// The older form has no leading dot and a shorter marker, yet still needs both numbers: 4242-7
// goes, notes stays.
TEST(DataFolder, SavedGameLeftoversOfEarlierVersionsGoAtTheFirstSaveOrLoad) {
    TempDir dir;
    spit(dir.file("TD3savegame.tmp-4242-7"), "half a game");
    spit(dir.file("TD3savegame.tmp-notes"), "the player's");
    tr::SnapshotFileStorage snapshots(dir.path());
    // Missing also shows that the half-written file is not taken for a saved game.
    EXPECT_EQ(snapshots.load("TD3savegame", 100).status, tr::SnapshotFile::Status::Missing);
    EXPECT_FALSE(fs::exists(dir.file("TD3savegame.tmp-4242-7")));
    EXPECT_TRUE(fs::exists(dir.file("TD3savegame.tmp-notes")));
}

TEST(DataFolder, ALinkedProfileNeverClearsAnythingInTheFolderItLinksTo) {
    TempDir dir;
    fs::create_directories(dir.file("data"));
    fs::create_directories(dir.file("elsewhere"));
    spit(dir.file("elsewhere/profile.ini"), "[Settings]\nSound=1\n");
    // The middle name has the very form of an older leftover, so it survives only if clearing
    // keeps to the data folder and does not follow the link.
    const char* const kBesideTheTarget[] = {"profile.ini.tmp", "profile.ini.tmp-1-2",
                                            "profile.ini.tmp-notes"};
    for (const char* name : kBesideTheTarget) spit(dir.file("elsewhere/") + name, "the player's");
    fs::create_symlink(dir.file("elsewhere/profile.ini"), dir.file("data/TDData.ini"));
    {
        tr::IniFileStorage profile(dir.file("data"));
        EXPECT_EQ(profile.readNumber("TDData.ini", "Settings", "Sound", 0), 1);
        // No flush follows: the change must reach the disk by the time the storage is destroyed at
        // the end of the block.
        profile.writeNumber("TDData.ini", "Settings", "Sound", 0);
    }
    for (const char* name : kBesideTheTarget)
        EXPECT_EQ(slurp(dir.file("elsewhere/") + name), "the player's") << name;
    EXPECT_EQ(slurp(dir.file("elsewhere/profile.ini")), "[Settings]\nSound=0\n");
    // Renaming a new file over the link's own path would have left a plain file here and the old
    // text in the target.
    EXPECT_TRUE(fs::is_symlink(dir.file("data/TDData.ini")));
}

TEST(MemoryFiles, HoldsWholeFilesForTheSameReadersAndWriters) {
    // Held outside the block, so the contents can be read after both storages are gone.
    auto files = std::make_shared<tr::MemoryFiles>();
    {
        tr::IniFileStorage profile(files);
        profile.writeNumber("TDData.ini", "Settings", "Sound", 0);
        tr::SnapshotFileStorage snapshots(files);
        EXPECT_TRUE(snapshots.save("TD3savegame", "a game"));
        // The saved text has 6 characters and the limit is 3, so the load is refused by size.
        EXPECT_EQ(snapshots.load("TD3savegame", 3).status, tr::SnapshotFile::Status::TooLarge);
    }
    std::string text;
    // Stops the test on a failed read, as the text compared next would mean nothing.
    ASSERT_EQ(files->read("TDData.ini", 100, text), tr::ReadResult::Ok);
    EXPECT_EQ(text, "[Settings]\nSound=0\n");
    EXPECT_EQ(files->read("nothing", 100, text), tr::ReadResult::Missing);
}

}  // namespace
