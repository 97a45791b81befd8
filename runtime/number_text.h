#pragma once
// Numbers as text: as the game shows them on screen, and as the runner and the command line
// read them.
#include <string>

namespace tr {

// The value rounded down, in plain decimal with a minus sign for negatives, whatever its size
// ("1000000000000000000000" for 1e21); "nan", "inf" or "-inf" for a value that is not finite.
std::string wholeNumberText(double v);

// Parses a whole decimal number as the runner accepts it ("12", "-3.5", "1e3").
bool parseNumber(const std::string& text, double& out);

}  // namespace tr
