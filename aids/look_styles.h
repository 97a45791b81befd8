#pragma once
// Restyling what an entity drew: the aids' looks are changes to those draw calls, so they add
// nothing to the frame and take nothing from it.
#include <cstddef>

#include "runtime/draw.h"

namespace aids {

// The tint of a control that cannot act now.
inline constexpr tr::Color kDimTint{0x6a6a6a};

// Multiplies the tint of every sprite in ops[first..] by `tint`.
void tintSprites(tr::DrawList& ops, std::size_t first, tr::Color tint);
// Scales every sprite in ops[first..] about its own position.
void scaleSprites(tr::DrawList& ops, std::size_t first, double factor);

}  // namespace aids
