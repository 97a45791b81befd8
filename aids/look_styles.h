#pragma once
// Restyling what an entity drew: the aids' looks are changes to those draw calls, so they add
// nothing to the frame and take nothing from it.
#include <cstddef>

#include "runtime/draw/draw.h"
#include "runtime/space/geometry.h"

namespace aids {

// A control that cannot act now: its sprites tinted grey, then one grey veil over its box.
// The veil lifts dark art as much as it mutes bright art, so every dimmed control reads alike
// whatever its colours (a tint alone leaves dark buttons black and bright ones glowing).
inline constexpr tr::Color kDimTint{0x8c8c8c};
inline constexpr tr::Color kVeilColor{0x2a2e36};
inline constexpr double kVeilAlpha = 0.5;

// Dims what an entity drew in ops[first..]: `box` is the entity's hit box.
void dimLook(tr::DrawList& ops, std::size_t first, const tr::Box& box);

// Multiplies the tint of every sprite in ops[first..] by `tint`.
void tintSprites(tr::DrawList& ops, std::size_t first, tr::Color tint);
// Scales every sprite in ops[first..] about its own position.
void scaleSprites(tr::DrawList& ops, std::size_t first, double factor);

}  // namespace aids
