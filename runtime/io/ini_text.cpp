/*
 * Splits INI text into blocks of lines, one block per section header, and indexes where the first
 * line of each key stands. The constructor fixes the line end and passes the lines in order to
 * add, which fills the blocks and both maps. After that, read looks keys up through the index, and
 * numbers walks the lines and uses the index to pass over duplicates. Since set changes a line and
 * its index entry together, these calls and text can follow it in any order.
 */
#include "runtime/io/ini_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "runtime/io/json.h"

namespace tr {

namespace {

// Dropping the carriage return lets lines from a file with "\r\n" ends compare like plain ones.
// The stored line keeps it, so text() writes it back.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The text without its byte-order marks, and the character that ends its lines: a newline,
// or a carriage return for a file that has no newline at all (old Macintosh editors).
std::string_view bodyOf(const std::string& text, char& lineEnd) {
    // Byte-order marks from an editor (some add one at every save) would otherwise hide the
    // first section header; every one of them goes, on reading and so on writing.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::string_view rest(text);
    while (rest.starts_with(kBom)) rest.remove_prefix(kBom.size());
    lineEnd = rest.find('\n') == std::string_view::npos && rest.find('\r') != std::string_view::npos
                  ? '\r'
                  : '\n';
    // The view points into the caller's text, which must outlive it.
    return rest;
}

// A last line without a line end still counts, and a final line end adds no empty line: "a\n\nb"
// and "a\n\nb\n" both give "a", "", "b".
std::vector<std::string> splitLines(std::string_view rest, char lineEnd) {
    std::vector<std::string> lines;
    while (!rest.empty()) {
        size_t nl = rest.find(lineEnd);
        lines.emplace_back(rest.substr(0, nl));
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
    }
    return lines;
}

// "[Name]" -> "Name"; empty when the line is not a section header.
std::string sectionOf(const std::string& line) {
    // "[]" and "[ ]" also come out empty, so they open no section and the keys below them stay in
    // the section before.
    std::string t = trim(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
        return trim(t.substr(1, t.size() - 2));
    return "";
}

// "key=value" -> key and value; false when the line holds no key.
bool keyOf(const std::string& line, std::string& key, std::string& value) {
    std::string t = trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#' || t[0] == '[') return false;
    // The first "=" splits the line, so "a=b=c" is key "a" with value "b=c".
    size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    return !key.empty();
}

}  // namespace

bool isPlainIniName(std::string_view name) {
    if (name.empty()) return false;
    // The cast is needed because isalnum is undefined for a negative char, which a byte above 127
    // can be.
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
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    double v = std::strtod(t.c_str(), &end);
    // The whole text must be used up, so "12abc" is refused, and so are "inf" and "nan", which
    // strtod accepts. On failure out keeps its old value.
    if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

IniDocument::IniDocument(const std::string& text) {
    const std::string_view body = bodyOf(text, lineEnd_);
    for (std::string& line : splitLines(body, lineEnd_)) add(std::move(line));
}

// The zero byte keeps pairs apart that would otherwise join alike, such as "ab" with "c" and "a"
// with "bc".
std::string IniDocument::slot(const std::string& section, const std::string& key) {
    std::string s = section;
    s += '\0';
    s += key;
    return s;
}

void IniDocument::add(std::string line) {
    std::string s = sectionOf(line);
    if (!s.empty()) {
        current_ = s;
        blocks_.emplace_back();
        // A section that appears twice gets two blocks. The later one takes its place here, so new
        // keys go into the last.
        lastBlock_[current_] = blocks_.size() - 1;
    }
    // Taken only after emplace_back, which may move the blocks and leave an earlier reference
    // dangling.
    Block& b = blocks_.back();
    std::string k, v;
    if (s.empty() && keyOf(line, k, v))
        keyLine_.try_emplace(slot(current_, k), Place{blocks_.size() - 1, b.lines.size()});
    const bool blank = trim(line).empty();
    b.lines.push_back(std::move(line));
    if (!blank) {
        b.end = b.lines.size();
        // Lines before any header make a section "" once one of them is not blank.
        if (blocks_.size() == 1) lastBlock_.try_emplace("", 0);
    }
}

bool IniDocument::empty() const {
    // A text of one blank line is not empty, as it holds a line; one with nothing but byte-order
    // marks is.
    return blocks_.size() == 1 && blocks_[0].lines.empty();
}

void IniDocument::read(std::vector<IniNumber>& keys) const {
    for (IniNumber& k : keys) {
        k.value = k.fallback;
        auto it = keyLine_.find(slot(k.section, k.key));
        if (it == keyLine_.end()) continue;
        std::string name, v;
        double out;
        const std::string& line = blocks_[it->second.block].lines[it->second.line];
        // Only the indexed line is tried: with "x=abc" and later "x=2", x gets its fallback.
        if (keyOf(line, name, v) && parseIniNumber(v, out)) k.value = out;
    }
}

void IniDocument::set(const std::string& section, const std::string& key, double value) {
    std::string entry = key + "=" + iniNumber(value);
    const std::string where = slot(section, key);
    if (auto it = keyLine_.find(where); it != keyLine_.end()) {
        blocks_[it->second.block].lines[it->second.line] = std::move(entry);
        return;
    }
    if (auto last = lastBlock_.find(section); last != lastBlock_.end()) {
        Block& b = blocks_[last->second];
        // With "[a]", "x=1" and a blank line, end is 2: the entry goes in at 2, the blank line
        // moves to 3 and end becomes 3. Indexed lines all stand below end, so their places stay
        // right.
        b.lines.insert(b.lines.begin() + static_cast<std::ptrdiff_t>(b.end), std::move(entry));
        keyLine_.emplace(where, Place{last->second, b.end});
        ++b.end;
        return;
    }
    Block& tail = blocks_.back();
    // Sets the new section off with a blank line, unless the text is empty or already ends in one.
    // It is not counted in the tail's end, so later keys of that section go above it.
    if (!tail.lines.empty() && !trim(tail.lines.back()).empty()) tail.lines.emplace_back();
    Block fresh;
    fresh.lines = {"[" + section + "]", std::move(entry)};
    fresh.end = 2;
    blocks_.push_back(std::move(fresh));
    lastBlock_[section] = blocks_.size() - 1;
    keyLine_.emplace(where, Place{blocks_.size() - 1, 1});
}

std::vector<IniNumber> IniDocument::numbers() const {
    std::vector<IniNumber> out;
    std::string current;
    for (size_t b = 0; b < blocks_.size(); ++b) {
        const std::vector<std::string>& lines = blocks_[b].lines;
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string s = sectionOf(lines[i]);
            if (!s.empty()) {
                current = s;
                continue;
            }
            std::string k, v;
            double value;
            if (!keyOf(lines[i], k, v) || !parseIniNumber(v, value)) continue;
            auto first = keyLine_.find(slot(current, k));
            // Keeps a line only if it is the one the index names, so the list agrees with what
            // read returns.
            if (first == keyLine_.end() || first->second.block != b || first->second.line != i)
                continue;
            out.push_back({current, k, value, value});
        }
    }
    return out;
}

std::string IniDocument::text() const {
    size_t size = 0;
    for (const Block& b : blocks_)
        for (const auto& l : b.lines) size += l.size() + 1;
    std::string out;
    out.reserve(size);
    for (const Block& b : blocks_) {
        for (const auto& l : b.lines) {
            out += l;
            out += lineEnd_;
        }
    }
    return out;
}

void readIniNumbers(const std::string& text, std::vector<IniNumber>& keys) {
    IniDocument(text).read(keys);
}

std::string withIniNumber(const std::string& text, const std::string& section,
                          const std::string& key, double value) {
    // Each call parses the whole text again; for many keys, one IniDocument with repeated set
    // calls does that once.
    IniDocument doc(text);
    doc.set(section, key, value);
    return doc.text();
}

}  // namespace tr
