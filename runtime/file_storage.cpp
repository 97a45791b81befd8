#include "runtime/file_storage.h"

#include <cstdio>
#include <filesystem>

namespace tr {

namespace {

enum class ReadResult { Ok, Missing, Failed };

// Reads a profile file, telling a file that is not there from one that cannot be read: only
// the first may be replaced by a fresh file. Anything but a regular file (a folder, a pipe
// that would block) counts as unreadable.
ReadResult readProfileFile(const std::string& path, std::string& out) {
    std::error_code ec;
    auto type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::not_found) return ReadResult::Missing;
    if (ec || type != std::filesystem::file_type::regular) return ReadResult::Failed;
    return readWholeFile(path, out) ? ReadResult::Ok : ReadResult::Failed;
}

}  // namespace

double IniFileStorage::readNumber(const std::string& file, const std::string& section,
                                  const std::string& key, double fallback) {
    std::vector<IniNumber> one{{section, key, fallback, fallback}};
    readNumbers(file, one);
    return one[0].value;
}

void IniFileStorage::readNumbers(const std::string& file, std::vector<IniNumber>& keys) {
    std::string text;
    if (readProfileFile(joinPath(dir_, file), text) != ReadResult::Ok) text.clear();
    readIniNumbers(text, keys);
}

void IniFileStorage::writeNumber(const std::string& file, const std::string& section,
                                 const std::string& key, double value) {
    std::string text;
    // Rewriting a file that exists but could not be read would replace everything in it
    // with this one key; keep the file and count the write as failed instead.
    if (readProfileFile(joinPath(dir_, file), text) == ReadResult::Failed) {
        reportFailure(file);
        return;
    }
    if (!writeFileAtomically(dir_, file, withIniNumber(text, section, key, value)))
        reportFailure(file);
}

void IniFileStorage::reportFailure(const std::string& file) {
    // Play goes on; the player is told once rather than every frame.
    if (failedOnce_) return;
    failedOnce_ = true;
    std::fprintf(stderr, "turret-road: could not write %s in %s; progress is not being saved\n",
                 file.c_str(), dir_.c_str());
}

bool SnapshotFileStorage::save(const std::string& file, const std::string& bytes) {
    return writeFileAtomically(dir_, file, bytes, true);
}

SnapshotFile SnapshotFileStorage::load(const std::string& file, std::size_t maxBytes) {
    SnapshotFile out;
    const std::string path = joinPath(dir_, file);
    std::error_code ec;
    auto type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::not_found) return out;
    out.status = SnapshotFile::Status::Unreadable;
    if (ec || type != std::filesystem::file_type::regular) return out;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return out;
    if (size > maxBytes) {
        out.status = SnapshotFile::Status::TooLarge;
        return out;
    }
    if (readWholeFile(path, out.bytes)) out.status = SnapshotFile::Status::Read;
    return out;
}

}  // namespace tr
