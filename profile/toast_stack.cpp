#include "profile/toast_stack.h"

#include <algorithm>
#include <cmath>

#include "profile/achievement_rules.h"

namespace game::toast_stack {

namespace {

// A panel's height and a small gap.
constexpr double kStep = 78;
// The height a toast rises to, and how far that is from where it is made.
constexpr double kRestY = 402;
constexpr double kRise = profile::kToastY - kRestY;

}  // namespace

int slotOf(const tr::World& world, const tr::Entity& toast) {
    int before = 0;
    bool found = false;
    world.forEach(world.sel(kFamily), [&](tr::Entity& e) {
        if (&e == &toast) found = true;
        if (!found) ++before;
    });
    return before;
}

double easeSlot(double slot, double target) {
    double next = slot + (target - slot) * 0.15;
    return std::abs(target - next) < 0.01 ? target : next;
}

double liftFor(double slot, double y) {
    double risen = std::clamp((profile::kToastY - y) / kRise, 0.0, 1.0);
    return slot * kStep * risen;
}

}  // namespace game::toast_stack
