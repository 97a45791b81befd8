#include "aids/touch_shop_area.h"

#include <algorithm>

#include "runtime/world/world.h"
#include "turrets/build_controls.h"

namespace aids {

namespace {

// A shop button's price caption stands at (x - 22, y - 60) in the sprite font; this box holds
// the widest one with room to spare.
constexpr double kCaptionLeft = -22, kCaptionTop = -60;

}  // namespace

void TouchShopArea::resolve(const tr::World& world) {
    buttons_.clear();
    for (const auto& row : game::kShopButtons) buttons_.push_back(world.kinds().resolve(row.kind));
}

std::optional<tr::Box> TouchShopArea::find(tr::World& world) const {
    std::optional<tr::Box> area;
    for (const tr::Selector s : buttons_) {
        tr::Entity* b = s.valid() ? world.first(s) : nullptr;
        if (!b || !b->hasBox()) continue;
        tr::Box box = b->box();
        box.left = std::min(box.left, b->x() + kCaptionLeft);
        box.top = std::min(box.top, b->y() + kCaptionTop);
        if (!area) {
            area = box;
            continue;
        }
        area->left = std::min(area->left, box.left);
        area->top = std::min(area->top, box.top);
        area->right = std::max(area->right, box.right);
        area->bottom = std::max(area->bottom, box.bottom);
    }
    return area;
}

}  // namespace aids
