#include <utility>

#include "runtime/world/world.h"

namespace tr {

void World::afterFrame(std::function<void(World&)> f) {
    afterFrame_.push_back(std::move(f));
    if (!inFrame_) runAfterFrame();
}

void World::runAfterFrame() {
    // Taken out first: a deferred call may itself defer another, or replace every entity.
    while (!afterFrame_.empty()) {
        auto due = std::exchange(afterFrame_, {});
        for (auto& f : due) f(*this);
    }
}

}  // namespace tr
