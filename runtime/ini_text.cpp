/*
 * Holds INI text as a list of lines, so that whatever is not understood can be written back as it
 * was. The constructor splits the text, and `index` notes the first line of each key and the place
 * where each section would take a new one. Reading and listing go through those notes; `set`
 * replaces or adds one line, and `text` joins the lines again. The notes are line numbers, so
 * anything that moves lines must rebuild them.
 */
#include "runtime/ini_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "runtime/json.h"

namespace tr {

namespace {

// Carriage returns count as blanks, so text with Windows line ends parses the same.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> splitLines(const std::string& text) {
    // Byte-order marks from an editor (some add one at every save) would otherwise hide the
    // first section header; every one of them goes, on reading and so on writing.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::string_view rest(text);
    while (rest.starts_with(kBom)) rest.remove_prefix(kBom.size());
    std::vector<std::string> lines;
    // A final newline starts no extra line, but blank lines between others are kept: "a\n\nb\n"
    // gives "a", "" and "b".
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        lines.emplace_back(rest.substr(0, nl));
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
    }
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
    // The first equals sign splits the line, so "a=b=c" is key "a" with value "b=c".
    size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    return !key.empty();
}

}  // namespace

// Letters, digits and underscores cannot be mistaken for INI syntax such as "=" or "]". The cast
// is needed because `isalnum` is undefined for negative characters.
bool isPlainIniName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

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
    // `strtod` sets `errno` on overflow but does not clear it on success, so an old error would
    // look like a new one.
    errno = 0;
    double v = std::strtod(t.c_str(), &end);
    // The whole text must be used up, so "12abc" fails, and "inf" and "nan", which `strtod`
    // accepts, fail too. `out` is then left untouched.
    if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

IniDocument::IniDocument(const std::string& text) : lines_(splitLines(text)) {
    index();
}

std::string IniDocument::slot(const std::string& section, const std::string& key) {
    std::string s = section;
    // The zero byte keeps pairs apart that would otherwise join alike, such as "ab" with "c" and
    // "a" with "bc".
    s += '\0';
    s += key;
    return s;
}

void IniDocument::index() {
    keyLine_.clear();
    sectionEnd_.clear();
    std::string current;  // lines before the first header are in the section named ""
    for (size_t i = 0; i < lines_.size(); ++i) {
        std::string s = sectionOf(lines_[i]);
        if (!s.empty()) {
            current = s;
            sectionEnd_[current] = i + 1;
            continue;
        }
        std::string k, v;
        // `try_emplace` keeps the entry already there, so the first line of a repeated key wins,
        // even across two blocks of the same section.
        if (keyOf(lines_[i], k, v)) keyLine_.try_emplace(slot(current, k), i);
        // Blank lines do not move the end, so a new key lands before the gap: for "[A]", "x=1",
        // "", "[B]" the end of A is 2.
        if (!trim(lines_[i]).empty()) sectionEnd_[current] = i + 1;
    }
}

void IniDocument::read(std::vector<IniNumber>& keys) const {
    for (IniNumber& k : keys) {
        // Set first, so it stands when the key is missing or its first line holds no number.
        k.value = k.fallback;
        auto it = keyLine_.find(slot(k.section, k.key));
        if (it == keyLine_.end()) continue;
        std::string name, v;
        double out;
        if (keyOf(lines_[it->second], name, v) && parseIniNumber(v, out)) k.value = out;
    }
}

void IniDocument::set(const std::string& section, const std::string& key, double value) {
    std::string entry = key + "=" + iniNumber(value);
    if (auto it = keyLine_.find(slot(section, key)); it != keyLine_.end()) {
        // The line keeps its place and its key, so the index still holds.
        lines_[it->second] = std::move(entry);
        return;
    }
    // A new line moves the ones after it: rare (once per key), so the index is simply redone.
    if (auto end = sectionEnd_.find(section); end != sectionEnd_.end()) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end->second), entry);
    } else {
        // A blank line sets the new section apart, unless the text is empty or already ends in
        // one.
        if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + section + "]");
        lines_.push_back(entry);
    }
    index();
}

std::vector<IniNumber> IniDocument::numbers() const {
    std::vector<IniNumber> out;
    std::string current;
    for (size_t i = 0; i < lines_.size(); ++i) {
        std::string s = sectionOf(lines_[i]);
        if (!s.empty()) {
            current = s;
            continue;
        }
        std::string k, v;
        double value;
        if (!keyOf(lines_[i], k, v) || !parseIniNumber(v, value)) continue;
        auto first = keyLine_.find(slot(current, k));
        if (first == keyLine_.end() || first->second != i) continue;
        out.push_back({current, k, value, value});
    }
    return out;
}

std::string IniDocument::text() const {
    size_t size = 0;
    for (const auto& l : lines_) size += l.size() + 1;
    std::string out;
    out.reserve(size);
    // Every line gets a newline, so text that came without a final one gains it.
    for (const auto& l : lines_) {
        out += l;
        out += '\n';
    }
    return out;
}

void readIniNumbers(const std::string& text, std::vector<IniNumber>& keys) {
    IniDocument(text).read(keys);
}

std::string withIniNumber(const std::string& text, const std::string& section,
                          const std::string& key, double value) {
    IniDocument doc(text);
    doc.set(section, key, value);
    return doc.text();
}

}  // namespace tr
