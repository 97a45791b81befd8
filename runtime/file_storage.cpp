#include "runtime/file_storage.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "runtime/json.h"

namespace tr {

namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    // A byte-order mark from an editor would otherwise hide the first section header.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kBom) ? text.substr(kBom.size()) : text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// "[Name]" -> "Name"; empty when the line is not a section header.
std::string sectionOf(const std::string& line) {
    std::string t = trim(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
        return trim(t.substr(1, t.size() - 2));
    return "";
}

// "key=value" -> key and value; false when the line holds no key.
bool keyOf(const std::string& line, std::string& key, std::string& value) {
    std::string t = trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#' || t[0] == '[') return false;
    size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    return !key.empty();
}

std::string join(const std::string& dir, const std::string& file) {
    return (std::filesystem::path(dir) / file).string();
}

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

std::string iniNumber(double v) {
    std::string s;
    appendJsonNumber(s, v);
    return s;
}

bool parseIniNumber(const std::string& text, double& out) {
    std::string t = trim(text);
    // Values written by other tools may be quoted.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = trim(t.substr(1, t.size() - 2));
    if (t.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

bool writeFileAtomically(const std::string& dir, const std::string& file,
                         const std::string& bytes) {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    std::string target = join(dir, file);
    std::string temp = target + ".tmp";
    {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) return false;
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        ok = (std::fflush(f) == 0) && ok;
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
    return true;
}

double IniFileStorage::readNumber(const std::string& file, const std::string& section,
                                  const std::string& key, double fallback) {
    std::vector<IniNumber> one{{section, key, fallback, fallback}};
    readNumbers(file, one);
    return one[0].value;
}

void IniFileStorage::readNumbers(const std::string& file, std::vector<IniNumber>& keys) {
    for (IniNumber& k : keys) k.value = k.fallback;
    std::string text;
    if (readProfileFile(join(dir_, file), text) != ReadResult::Ok) return;
    // The first line for a key wins, as a reader that stops at the first match would find.
    std::vector<bool> found(keys.size(), false);
    std::string current;
    for (const auto& line : splitLines(text)) {
        std::string s = sectionOf(line);
        if (!s.empty()) {
            current = s;
            continue;
        }
        std::string k, v;
        if (!keyOf(line, k, v)) continue;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (found[i] || keys[i].section != current || keys[i].key != k) continue;
            found[i] = true;
            double out;
            if (parseIniNumber(v, out)) keys[i].value = out;
        }
    }
}

void IniFileStorage::writeNumber(const std::string& file, const std::string& section,
                                 const std::string& key, double value) {
    std::string text;
    // Rewriting a file that exists but could not be read would replace everything in it
    // with this one key; keep the file and count the write as failed instead.
    if (readProfileFile(join(dir_, file), text) == ReadResult::Failed) {
        reportFailure(file);
        return;
    }
    std::vector<std::string> lines = splitLines(text);
    std::string entry = key + "=" + iniNumber(value);
    std::string current;
    int sectionEnd = -1;  // index after the last line of the wanted section
    bool replaced = false;
    for (size_t i = 0; i < lines.size() && !replaced; ++i) {
        std::string s = sectionOf(lines[i]);
        if (!s.empty()) {
            current = s;
            if (current == section) sectionEnd = static_cast<int>(i) + 1;
            continue;
        }
        if (current != section) continue;
        std::string k, v;
        if (keyOf(lines[i], k, v) && k == key) {
            lines[i] = entry;
            replaced = true;
        } else if (!trim(lines[i]).empty()) {
            sectionEnd = static_cast<int>(i) + 1;
        }
    }
    if (!replaced) {
        if (sectionEnd >= 0) {
            lines.insert(lines.begin() + sectionEnd, entry);
        } else {
            if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
            lines.push_back("[" + section + "]");
            lines.push_back(entry);
        }
    }
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    if (!writeFileAtomically(dir_, file, out)) reportFailure(file);
}

void IniFileStorage::reportFailure(const std::string& file) {
    // Play goes on; the player is told once rather than every frame.
    if (failedOnce_) return;
    failedOnce_ = true;
    std::fprintf(stderr, "turret-road: could not write %s in %s; progress is not being saved\n",
                 file.c_str(), dir_.c_str());
}

bool SnapshotFileStorage::save(const std::string& file, const std::string& bytes) {
    return writeFileAtomically(dir_, file, bytes);
}

std::optional<std::string> SnapshotFileStorage::load(const std::string& file) {
    std::string text;
    if (!readWholeFile(join(dir_, file), text)) return std::nullopt;
    return text;
}

}  // namespace tr
