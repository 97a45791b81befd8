#pragma once
// The game's data folder in the browser: a folder of the page's virtual file system kept in
// the browser's own storage (IndexedDB), so the profile and the snapshot survive a reload.
// The file storages write into it as on the desktop; every write marks it changed, and the
// loop copies it out to the browser's storage at the end of the frame.
#include <string>

#include "runtime/io/file_storage.h"
#include "runtime/io/platform.h"

namespace tr::web {

class SavedFolder {
  public:
    // Mounts the folder and waits for what the browser kept of it. Without browser storage
    // (a private window may refuse it) the folder lives as long as the page: said once.
    explicit SavedFolder(std::string path);
    const std::string& path() const { return path_; }
    bool persistent() const { return persistent_; }
    // A file in the folder was written.
    void changed() { dirty_ = true; }
    // Starts copying the folder out when it changed; does not wait.
    void flush();
    // Copies the folder out and waits until the browser has it (before the game ends).
    void flushAndWait();

  private:
    std::string path_;
    bool persistent_ = false;
    bool dirty_ = false;
};

// The profile file, marking the folder changed after each write.
class SavedProfileStorage : public ProfileStorage {
  public:
    explicit SavedProfileStorage(SavedFolder& folder) : folder_(folder), files_(folder.path()) {}
    double readNumber(const std::string& file, const std::string& section, const std::string& key,
                      double fallback) override {
        return files_.readNumber(file, section, key, fallback);
    }
    void readNumbers(const std::string& file, std::vector<IniNumber>& keys) override {
        files_.readNumbers(file, keys);
    }
    void writeNumber(const std::string& file, const std::string& section, const std::string& key,
                     double value) override {
        files_.writeNumber(file, section, key, value);
        folder_.changed();
    }

  private:
    SavedFolder& folder_;
    IniFileStorage files_;
};

// Snapshots, marking the folder changed after each save.
class SavedSnapshotStorage : public SnapshotStorage {
  public:
    explicit SavedSnapshotStorage(SavedFolder& folder) : folder_(folder), files_(folder.path()) {}
    bool save(const std::string& file, const std::string& bytes) override {
        const bool ok = files_.save(file, bytes);
        folder_.changed();
        return ok;
    }
    SnapshotFile load(const std::string& file, std::size_t maxBytes) override {
        return files_.load(file, maxBytes);
    }

  private:
    SavedFolder& folder_;
    SnapshotFileStorage files_;
};

}  // namespace tr::web
