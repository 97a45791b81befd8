#include "runtime/script/script_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace tr {

bool openScriptFile(const std::string& path, std::ifstream& in, std::string& error) {
    const std::string what = "cannot read script '" + path + "': ";
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        error = what + std::strerror(errno);
        return false;
    }
    // A folder opens as a stream on this system, and its first read throws.
    if (S_ISDIR(st.st_mode)) {
        error = what + "it is a folder";
        return false;
    }
    errno = 0;
    in.open(path, std::ios::binary);
    if (!in) {
        error = what + (errno ? std::strerror(errno) : "it cannot be opened");
        return false;
    }
    return true;
}

}  // namespace tr
