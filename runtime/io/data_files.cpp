#include "runtime/io/data_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace tr {

namespace fs = std::filesystem;

// The lock on one folder, shared by every storage of this process on it (a session's profile
// and snapshots, two sessions in one test), so the process never locks itself out.
class FolderLock {
  public:
    // Locks `dir` (creating it), or finds this process's lock on it.
    static std::shared_ptr<FolderLock> acquire(const std::string& dir);
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
    }
    // False when another process holds the folder.
    bool writable() const { return !heldElsewhere_; }
    // True when this process holds it, so that what lies in the folder is the game's alone.
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

namespace {

std::mutex locksMutex;
std::map<std::string, std::weak_ptr<FolderLock>>& locks() {
    static std::map<std::string, std::weak_ptr<FolderLock>> all;
    return all;
}

}  // namespace

std::shared_ptr<FolderLock> FolderLock::acquire(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::string key = fs::weakly_canonical(dir, ec).string();
    if (ec) key = dir;
    std::lock_guard guard(locksMutex);
    if (auto known = locks()[key].lock()) return known;
    auto lock = std::make_shared<FolderLock>();
    locks()[key] = lock;
#if !defined(__EMSCRIPTEN__)  // one page is one copy of the game; its folder needs no lock
    const std::string path = joinPath(dir, FolderFiles::kLockFile);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return lock;  // a folder that cannot be written: its writes fail on their own
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        lock->heldElsewhere_ = errno == EWOULDBLOCK;
        if (lock->heldElsewhere_)
            std::fprintf(stderr,
                         "turret-road: the data folder %s is in use by another copy of the game; "
                         "playing on without saving the profile or the game\n",
                         dir.c_str());
        return lock;
    }
    lock->fd_ = fd;
    removeGameTemporaries(dir);
#endif
    return lock;
}

FolderFiles::FolderFiles(std::string dir)
    : dir_(std::move(dir)), lock_(FolderLock::acquire(dir_)) {}

FolderFiles::~FolderFiles() = default;

ReadResult FolderFiles::read(const std::string& file, std::size_t maxBytes, std::string& out) {
    return readDataFile(joinPath(dir_, file), maxBytes, out);
}

bool FolderFiles::replace(const std::string& file, const std::string& bytes, std::string* error) {
    if (!lock_->writable()) {
        if (error) *error = "the data folder is in use by another copy of the game";
        return false;
    }
    return writeFileAtomically(dir_, file, bytes, error);
}

bool FolderFiles::writable() const {
    return lock_->writable();
}

bool FolderFiles::staysInside(const std::string& file) const {
    return staysInFolder(dir_, file);
}

void FolderFiles::clearLeftovers(const std::string& file) {
    // Only the holder of the lock knows that no other copy is still writing them.
    if (lock_->held()) removeStaleTemporaries(dir_, file);
}

ReadResult MemoryFiles::read(const std::string& file, std::size_t maxBytes, std::string& out) {
    std::lock_guard guard(mutex_);
    auto it = files_.find(file);
    if (it == files_.end()) return ReadResult::Missing;
    if (it->second.size() > maxBytes) return ReadResult::TooLarge;
    out = it->second;
    return ReadResult::Ok;
}

bool MemoryFiles::replace(const std::string& file, const std::string& bytes, std::string*) {
    std::lock_guard guard(mutex_);
    files_[file] = bytes;
    return true;
}

}  // namespace tr
