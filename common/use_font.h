#pragma once
// Choosing the font for the draw handlers that run every frame: the drawing state ends the same
// as with Draw::setFont, without making a string when the font is the one set already.
#include "runtime/draw.h"

namespace game {

inline void useFont(tr::Draw& d, const char* font) {
    if (d.state().font != font) d.setFont(font);
}

}  // namespace game
