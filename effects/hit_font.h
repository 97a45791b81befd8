#pragma once
// Which font a damage number is drawn in: bigger hits get bigger type.
#include "runtime/draw/draw.h"

namespace game {

// The damage-number font for a hit of `damage`. A value on a tier edge (15, 30, 50, 80, 150,
// 250, 600, 1100) takes the lower tier's font, so a number never jumps a size early; values
// of -1 and below take the smallest font.
tr::FontName hitFontFor(double damage);

}  // namespace game
