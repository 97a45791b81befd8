#pragma once
// The profile's INI text on its own, without files: reading numbers out of it and writing one
// number into it. Lines, sections and keys the game does not know pass through unchanged.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/io/platform.h"

namespace tr {

// The profile's lines held in memory, with an index of where each key stands, so reading a pass
// or setting one key costs what the keys cost, not what the file's size does.
class IniDocument {
  public:
    IniDocument() = default;
    explicit IniDocument(const std::string& text);
    // Sets each key's value from the text (the first line for a key wins), or to its fallback.
    void read(std::vector<IniNumber>& keys) const;
    // Sets section/key: the key's line replaced, else added at the end of its section, else a
    // new section at the end of the text. Costs the same for the thousandth new key as for
    // the first.
    void set(const std::string& section, const std::string& key, double value);
    // The whole text, one line end after each line (a newline, or a carriage return for a file
    // that ended its lines so). Leading byte-order marks are left out, as they were when read.
    std::string text() const;
    bool empty() const;
    // Every key whose (first) value is a number, in the order of the text.
    std::vector<IniNumber> numbers() const;

  private:
    // A section header and the lines under it (the first block: the lines before any header).
    // A new key goes in after the last line that is not blank, so it moves only the blank
    // lines after it, and no line an index points at.
    struct Block {
        std::vector<std::string> lines;
        size_t end = 0;  // the place after the last line that is not blank
    };
    struct Place {
        size_t block, line;
    };
    void add(std::string line);
    static std::string slot(const std::string& section, const std::string& key);

    std::vector<Block> blocks_{1};
    // The first line of each section/key, and the last block of each section.
    std::unordered_map<std::string, Place> keyLine_;
    std::unordered_map<std::string, size_t> lastBlock_;
    std::string current_;  // the section of the block being read
    char lineEnd_ = '\n';  // as the file ended its lines
};

// Sets each key's value from `text` (the first line for a key wins), or to its fallback.
void readIniNumbers(const std::string& text, std::vector<IniNumber>& keys);
// `text` with section/key set to `value`: the key's line replaced, else added at the end of its
// section, else a new section at the end of the text.
std::string withIniNumber(const std::string& text, const std::string& section,
                          const std::string& key, double value);

// A section or key name that any profile reads back as itself and that no line of a script can
// turn into anything else: letters, digits and "_", at least one.
bool isPlainIniName(std::string_view name);

// Text of an INI value for a number: the shortest form that reads back as the same double.
std::string iniNumber(double v);
// Parses an INI value as a number; false when the text is not a number.
bool parseIniNumber(const std::string& text, double& out);

}  // namespace tr
