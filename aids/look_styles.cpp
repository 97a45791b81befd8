/*
 * Edits draw calls already in the list, from `first` to its end, so what was drawn earlier keeps
 * its look. Tint and scale multiply into the values present, so an entity's own tint or mirrored
 * scale carries through.
 */
#include "aids/look_styles.h"

namespace aids {

namespace {

// Multiplies channel by channel, with 255 as one; adding 127 rounds to nearest. 200 by 140 gives
// (28000 + 127) / 255 = 110, where plain division would give 109.
std::uint32_t multiply(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const std::uint32_t ca = (a >> shift) & 255, cb = (b >> shift) & 255;
        out |= ((ca * cb + 127) / 255) << shift;
    }
    return out;
}

}  // namespace

void tintSprites(tr::DrawList& ops, std::size_t first, tr::Color tint) {
    for (std::size_t i = first; i < ops.size(); ++i)
        if (ops[i].type == tr::DrawOp::Type::Sprite)
            ops[i].color.rgb = multiply(ops[i].color.rgb, tint.rgb);
}

void dimLook(tr::DrawList& ops, std::size_t first, const tr::Box& box) {
    tintSprites(ops, first, kDimTint);
    // Pushed as it is, so the shared drawing state stays as the entity left it.
    tr::DrawOp veil;
    veil.type = tr::DrawOp::Type::Rect;
    veil.x = box.left;
    veil.y = box.top;
    veil.x2 = box.right - 1;  // a rectangle holds both its corners
    veil.y2 = box.bottom - 1;
    veil.color = kVeilColor;
    veil.alpha = kVeilAlpha;
    // Goes last, so it also mutes the text and rectangles that the tint passes over.
    ops.push_back(veil);
}

void scaleSprites(tr::DrawList& ops, std::size_t first, double factor) {
    for (std::size_t i = first; i < ops.size(); ++i) {
        if (ops[i].type != tr::DrawOp::Type::Sprite) continue;
        ops[i].xscale *= factor;
        ops[i].yscale *= factor;
    }
}

}  // namespace aids
