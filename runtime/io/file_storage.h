#pragma once
// Profile and snapshot files in one data folder. Both platforms use these; the headless one
// also journals each write.
#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/io/data_files.h"
#include "runtime/io/file_io.h"
#include "runtime/io/ini_text.h"
#include "runtime/io/platform.h"

namespace tr {

// The INI-style profile file. It is read once and then kept in memory; every write changes the
// copy in memory at once and hands the whole file to a writer thread, which replaces the file
// atomically and durably (see writeFileAtomically) with the latest contents, so the frame never
// waits for the disk and several writes in one frame cost one file write. Lines, sections and
// keys the game does not know are kept.
class IniFileStorage : public ProfileStorage {
  public:
    // A profile larger than this is read as defaults and never rewritten: no player's profile
    // comes near it, and keeping one that big in step would cost frames.
    static constexpr std::size_t kMaxBytes = 1 << 20;

    // The data folder on the disk, or any other data files (memory, for fuzzing).
    explicit IniFileStorage(std::string dataDir);
    explicit IniFileStorage(std::shared_ptr<DataFiles> files);
    // Writes what is still pending first.
    ~IniFileStorage() override;
    double readNumber(const std::string& file, const std::string& section, const std::string& key,
                      double fallback) override;
    void readNumbers(const std::string& file, std::vector<IniNumber>& keys) override;
    void writeNumber(const std::string& file, const std::string& section, const std::string& key,
                     double value) override;
    // Returns once every write handed over so far is on the disk (or has failed).
    void flush() override;
    bool staysInDataFolder(const std::string& file) override { return files_->staysInside(file); }
    // Every key of the file with a number, as the game would read it now.
    std::vector<IniNumber> numbers(const std::string& file);
    // The names of the files read or written so far.
    std::vector<std::string> files() const;
    // False once a write has failed or the file is refused (reported once on standard error).
    bool writesOk() const { return !failedOnce_; }

  private:
    class File;
    File& open(const std::string& file);
    void reportFailure(const std::string& message);

    std::shared_ptr<DataFiles> files_;
    std::map<std::string, std::unique_ptr<File>> open_;
    std::atomic<bool> failedOnce_{false};
};

class SnapshotFileStorage : public SnapshotStorage {
  public:
    explicit SnapshotFileStorage(std::string dataDir)
        : SnapshotFileStorage(std::make_shared<FolderFiles>(std::move(dataDir))) {}
    explicit SnapshotFileStorage(std::shared_ptr<DataFiles> files) : files_(std::move(files)) {}
    bool save(const std::string& file, const std::string& bytes) override;
    SnapshotFile load(const std::string& file, std::size_t maxBytes) override;

  private:
    // The first use of a file name clears what a killed save left under older names.
    void firstUse(const std::string& file);
    std::shared_ptr<DataFiles> files_;
    std::set<std::string> used_;
};

}  // namespace tr
