#pragma once
// Profile and snapshot files in one data folder. Both platforms use these; the headless one
// also journals each write.
#include <string>
#include <vector>

#include "runtime/file_io.h"
#include "runtime/ini_text.h"
#include "runtime/platform.h"

namespace tr {

// The INI-style profile file. A write replaces the whole file through a temporary file and a
// rename, so a crash or a full disk mid-write leaves the previous file whole; lines, sections
// and keys the game does not know are kept.
class IniFileStorage : public ProfileStorage {
  public:
    explicit IniFileStorage(std::string dataDir) : dir_(std::move(dataDir)) {}
    double readNumber(const std::string& file, const std::string& section, const std::string& key,
                      double fallback) override;
    void readNumbers(const std::string& file, std::vector<IniNumber>& keys) override;
    void writeNumber(const std::string& file, const std::string& section, const std::string& key,
                     double value) override;
    // False once a write has failed (it is reported once on standard error).
    bool writesOk() const { return !failedOnce_; }

  private:
    void reportFailure(const std::string& file);
    std::string dir_;
    bool failedOnce_ = false;
};

class SnapshotFileStorage : public SnapshotStorage {
  public:
    explicit SnapshotFileStorage(std::string dataDir) : dir_(std::move(dataDir)) {}
    bool save(const std::string& file, const std::string& bytes) override;
    SnapshotFile load(const std::string& file, std::size_t maxBytes) override;

  private:
    std::string dir_;
};

}  // namespace tr
