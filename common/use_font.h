#pragma once
// Choosing the font for the draw handlers that run every frame: the drawing state ends the same
// as with Draw::setFont, without copying a name when the font is the one set already. A view
// carries its length, so a name of another length differs at once.
#include <string_view>

#include "runtime/draw.h"

namespace game {

inline void useFont(tr::Draw& d, std::string_view font) {
    if (d.state().font != font) d.setFont(font);
}

}  // namespace game
