#pragma once
// Where the profile and the saved games live: the data folder on the disk, or (for fuzzing and
// tests that need no disk) a folder held in memory. The profile's and the snapshots' readers
// and writers are the same over both.
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "runtime/io/file_io.h"

namespace tr {

class DataFiles {
  public:
    virtual ~DataFiles() = default;
    // Reads a whole file of at most maxBytes (see readDataFile).
    virtual ReadResult read(const std::string& file, std::size_t maxBytes, std::string& out) = 0;
    // Replaces a file as a whole; false, with `error` set when given, when it could not be.
    virtual bool replace(const std::string& file, const std::string& bytes,
                         std::string* error = nullptr) = 0;
    // Whether a write waits for a disk, so the profile hands it to a thread of its own.
    virtual bool writesTakeTime() const { return true; }
    // False while another copy of the game holds the folder: the game then writes nothing.
    virtual bool writable() const { return true; }
    // Whether the file, with any link followed, lies inside the folder.
    virtual bool staysInside(const std::string& /*file*/) const { return true; }
    // Clears what an earlier write into this file left behind when the game was killed.
    virtual void clearLeftovers(const std::string& /*file*/) {}
    // The folder as messages name it.
    virtual const std::string& name() const = 0;
};

class FolderLock;

// The data folder on the disk. While the game runs it holds an advisory lock on the folder
// (the file "turret-road.lock" in it); a second copy of the game on the same folder is told so
// on standard error and writes nothing. Under the lock, the temporary files that a killed
// write left in the folder are removed at once; nothing outside the folder is touched.
class FolderFiles : public DataFiles {
  public:
    static constexpr const char* kLockFile = "turret-road.lock";

    explicit FolderFiles(std::string dir);
    ~FolderFiles() override;
    ReadResult read(const std::string& file, std::size_t maxBytes, std::string& out) override;
    bool replace(const std::string& file, const std::string& bytes,
                 std::string* error = nullptr) override;
    bool writable() const override;
    bool staysInside(const std::string& file) const override;
    void clearLeftovers(const std::string& file) override;
    const std::string& name() const override { return dir_; }

  private:
    std::string dir_;
    std::shared_ptr<FolderLock> lock_;
};

// A data folder in memory, for runs that must not touch the disk: fuzzing, at tens of
// thousands of runs a second.
class MemoryFiles : public DataFiles {
  public:
    ReadResult read(const std::string& file, std::size_t maxBytes, std::string& out) override;
    bool replace(const std::string& file, const std::string& bytes,
                 std::string* error = nullptr) override;
    bool writesTakeTime() const override { return false; }
    const std::string& name() const override { return name_; }

  private:
    const std::string name_ = "(memory)";
    std::mutex mutex_;  // the profile's writer thread replaces files while the game reads
    std::map<std::string, std::string> files_;
};

}  // namespace tr
