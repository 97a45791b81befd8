#pragma once
// Numbers as the game shows them on screen.
#include <string>

namespace tr {

// The value rounded down, in plain decimal with a minus sign for negatives, whatever its size
// ("1000000000000000000000" for 1e21); "nan", "inf" or "-inf" for a value that is not finite.
std::string wholeNumberText(double v);

}  // namespace tr
