#include "runtime/ini_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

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

void readIniNumbers(const std::string& text, std::vector<IniNumber>& keys) {
    for (IniNumber& k : keys) k.value = k.fallback;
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

std::string withIniNumber(const std::string& text, const std::string& section,
                          const std::string& key, double value) {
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
    return out;
}

}  // namespace tr
