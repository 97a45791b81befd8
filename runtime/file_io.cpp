/*
 * Reads and replaces whole files, reporting failure through the return value. A write fills a
 * temporary file beside the target, renames it over the target and, when synced, flushes the
 * folder too. A failure up to the rename leaves the target as it was.
 */
#include "runtime/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tr {

namespace {

// The rename itself reaches the disk only with its folder; a failure here leaves the new
// file in place, so it is not reported.
void syncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string joinPath(const std::string& dir, const std::string& file) {
    return (std::filesystem::path(dir) / file).string();
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    // An empty file sets the fail bit on ss, not on in, so it still counts as read, with out
    // empty.
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

bool writeFileAtomically(const std::string& dir, const std::string& file, const std::string& bytes,
                         bool synced) {
    std::error_code ec;
    // The error is not checked here: without a usable folder the fopen below fails.
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    std::string target = joinPath(dir, file);
    std::string temp = target + ".tmp";
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) return false;
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // fsync covers only what the kernel already has, so the stdio buffer is emptied first.
        // With ok tested last, each step runs even after an earlier one failed.
        ok = (std::fflush(f) == 0) && ok;
        if (synced) ok = ::fsync(::fileno(f)) == 0 && ok;
        ok = (std::fclose(f) == 0) && ok;
        if (!ok) {
            std::remove(temp.c_str());
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::remove(temp.c_str());
        return false;
    }
    if (synced) syncFolder(dir.empty() ? "." : dir);
    return true;
}

}  // namespace tr
