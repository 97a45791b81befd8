/*
 * Compares each frame's draw list with the frame before and with the run already held, to decide
 * whether that run is reused, redrawn or dropped. The state carries over between calls, so next()
 * has to see the frames in order, each once.
 */
#include "runtime/sdl/layer_plan.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw/sprites.h"
#include "runtime/types.h"

namespace tr::sdl {

namespace {

size_t sharedRun(const DrawList& a, const DrawList& b) {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < n && drawsTheSame(a[i], b[i])) ++i;
    return i;
}

// The logical pixels an operation paints over, roughly: text and outlines count for nothing.
double coveredArea(const DrawOp& op) {
    // Fully transparent operations add no area.
    if (op.alpha <= 0) return 0;
    if (op.type == DrawOp::Type::Rect)
        return (std::abs(op.x2 - op.x) + 1) * (std::abs(op.y2 - op.y) + 1);
    if (op.type != DrawOp::Type::Sprite || op.sprite < 0 || op.sprite >= sprites().count())
        return 0;
    const SpriteInfo& info = sprites().info(op.sprite);
    return info.width * info.height * std::abs(op.xscale * op.yscale);
}

// Overlapping operations are each counted in full, so the sum measures painting work and does not
// prove that every pixel is covered.
bool coversTheScreen(const DrawList& frame, size_t count) {
    double area = 0;
    for (size_t i = 0; i < count; ++i) area += coveredArea(frame[i]);
    return area >= static_cast<double>(kScreenWidth) * kScreenHeight;
}

}  // namespace

int spriteCell(const DrawOp& op, int frames) {
    frames = std::max(1, frames);
    int cell = static_cast<int>(std::floor(op.frame)) % frames;
    // The remainder keeps the sign: with 4 frames, -1 gives -1 and becomes cell 3.
    return cell < 0 ? cell + frames : cell;
}

bool drawsTheSame(const DrawOp& a, const DrawOp& b) {
    if (a.type != b.type || a.sprite != b.sprite) return false;
    if (a.type == DrawOp::Type::Sprite && a.frame != b.frame) {
        const int frames =
            a.sprite >= 0 && a.sprite < sprites().count() ? sprites().info(a.sprite).frames : 1;
        if (spriteCell(a, frames) != spriteCell(b, frames)) return false;
    }
    return a.x == b.x && a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 && a.xscale == b.xscale &&
           a.yscale == b.yscale && a.angle == b.angle && a.radius == b.radius &&
           a.color.rgb == b.color.rgb && a.alpha == b.alpha && a.halign == b.halign &&
           a.outlined == b.outlined && a.outline.rgb == b.outline.rgb && a.text == b.text &&
           a.font == b.font;
}

LayerPlan::Use LayerPlan::next(const DrawList& frame) {
    const size_t shared = sharedRun(frame, previous_);
    previous_ = frame;
    // An empty held_ would match any frame, hence the first test.
    if (!held_.empty() && sharedRun(frame, held_) == held_.size()) {
        // One frame without a longer run restarts the count; the 30th in a row falls through to
        // take the longer run.
        longerFor_ = shared > held_.size() ? longerFor_ + 1 : 0;
        if (longerFor_ < kGrowAfter) return {held_.size(), false};
    }
    longerFor_ = 0;
    // If a held operation changed, the run shared with the last frame replaces it at once, even
    // when shorter.
    if (shared == 0 || !coversTheScreen(frame, shared)) {
        held_.clear();
        return {};
    }
    held_.assign(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(shared));
    return {shared, true};
}

}  // namespace tr::sdl
