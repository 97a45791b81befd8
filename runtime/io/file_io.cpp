#include "runtime/io/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace tr {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;  // as the system's own lookups allow

// The file a path names once every symbolic link on its last part is followed; false for a
// loop of links.
bool followLinks(fs::path p, fs::path& out) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            out = p;
            return true;
        }
        std::error_code ec;
        fs::path next = fs::read_symlink(p, ec);
        if (ec) return false;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return false;
}

bool fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

bool writeAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The rename reaches the disk only with its folder.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// "<pid>-<n>", both in decimal digits.
bool isPidAndCount(std::string_view s) {
    auto digits = [](std::string_view d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const size_t dash = s.find('-');
    return dash != std::string_view::npos && digits(s.substr(0, dash)) &&
           digits(s.substr(dash + 1));
}

// "<file>.tmp" and "<file>.tmp-<pid>-<n>": the names earlier versions wrote through.
bool isLegacyTemporary(const std::string& name, const std::string& file) {
    const std::string prefix = file + ".tmp";
    return name == prefix || (name.starts_with(prefix + "-") &&
                              isPidAndCount(std::string_view(name).substr(prefix.size() + 1)));
}

constexpr std::string_view kTemporaryMark = ".turret-road-tmp-";

// ".<file>.turret-road-tmp-<pid>-<n>": hidden, and named after the game, so no file of the
// player's has such a name.
std::string temporaryName(const std::string& file, unsigned n) {
    return "." + file + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
           std::to_string(n);
}

}  // namespace

std::string joinPath(const std::string& dir, const std::string& file) {
    return (fs::path(dir) / file).string();
}

bool staysInFolder(const std::string& dir, const std::string& file) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(dir.empty() ? "." : dir, ec);
    if (ec) return false;
    const fs::path target = fs::weakly_canonical(joinPath(dir, file), ec);
    if (ec) return false;
    const fs::path inside = target.lexically_relative(folder);
    return !inside.empty() && *inside.begin() != ".." && *inside.begin() != ".";
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // In blocks: a stream copy goes character by character, which the browser build feels
    // (its art is read this way before the first frame).
    std::string bytes;
    char block[16384];
    while (in.read(block, sizeof block) || in.gcount() > 0)
        bytes.append(block, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return false;
    out = std::move(bytes);
    return true;
}

ReadResult readDataFile(const std::string& path, std::size_t maxBytes, std::string& out) {
    // Not blocking, so a pipe in the file's place cannot hold the game up.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st;
    ReadResult result = ReadResult::Ok;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result = ReadResult::Failed;
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        result = ReadResult::TooLarge;
    } else {
        std::string bytes;
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = ReadResult::Failed;
                break;
            }
            if (n == 0) break;
            bytes.append(buf, static_cast<size_t>(n));
            // It may have grown since it was measured.
            if (bytes.size() > maxBytes) {
                result = ReadResult::TooLarge;
                break;
            }
        }
        if (result == ReadResult::Ok) out = std::move(bytes);
    }
    ::close(fd);
    return result;
}

bool writeFileAtomically(const std::string& dir, const std::string& file, const std::string& bytes,
                         std::string* error) {
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);
    fs::path target;
    if (!followLinks(joinPath(dir, file), target)) {
        errno = ELOOP;
        return fail(error, "cannot follow the links of " + joinPath(dir, file));
    }
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    // A name no one else uses, made here and now: O_EXCL fails on anything already there, a
    // link included, so nothing but this new file is ever written.
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = (folder / temporaryName(target.filename().string(), counter++)).string();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return fail(error, "cannot create " + temp);
    }
    if (fd < 0) return fail(error, "cannot create a temporary file in " + folder.string());
    // The player's own permissions on the file survive the replacement.
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    bool ok = writeAll(fd, bytes);
    if (!ok) fail(error, "cannot write " + temp);
    if (ok && ::fsync(fd) != 0) ok = fail(error, "cannot sync " + temp);
    if (::close(fd) != 0 && ok) ok = fail(error, "cannot close " + temp);
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0)
        ok = fail(error, "cannot replace " + target.string());
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool isGameTemporary(const std::string& name) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark < 2) return false;
    return isPidAndCount(std::string_view(name).substr(mark + kTemporaryMark.size()));
}

namespace {

// Removes the regular files and links of `dir` (never what a link names, never a folder)
// whose names pass the test.
template <class Test>
void removeMatching(const std::string& dir, Test isOurs) {
    std::error_code ec;
    for (const auto& entry :
         fs::directory_iterator(dir.empty() ? fs::path(".") : fs::path(dir), ec)) {
        if (!isOurs(entry.path().filename().string())) continue;
        auto type = entry.symlink_status(ec).type();
        if (type == fs::file_type::regular || type == fs::file_type::symlink)
            fs::remove(entry.path(), ec);
    }
}

}  // namespace

void removeGameTemporaries(const std::string& dir) {
    removeMatching(dir, isGameTemporary);
}

void removeStaleTemporaries(const std::string& dir, const std::string& file) {
    removeMatching(dir, [&](const std::string& name) { return isLegacyTemporary(name, file); });
}

}  // namespace tr
