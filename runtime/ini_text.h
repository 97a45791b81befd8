#pragma once
// The profile's INI text on its own, without files: reading numbers out of it and writing one
// number into it. Lines, sections and keys the game does not know pass through unchanged.
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace tr {

// Sets each key's value from `text` (the first line for a key wins), or to its fallback.
void readIniNumbers(const std::string& text, std::vector<IniNumber>& keys);
// `text` with section/key set to `value`: the key's line replaced, else added at the end of its
// section, else a new section at the end of the text.
std::string withIniNumber(const std::string& text, const std::string& section,
                          const std::string& key, double value);

// Text of an INI value for a number: the shortest form that reads back as the same double.
std::string iniNumber(double v);
// Parses an INI value as a number; false when the text is not a number.
bool parseIniNumber(const std::string& text, double& out);

}  // namespace tr
