/*
 * Finds the running match's controller, either by resolving the family name on each call or
 * through an already resolved selector, and derives the match's road from it.
 */
#include "match_state/match_controller.h"

#include "common/kind_names.h"
#include "runtime/world/world.h"

namespace game {

namespace {
constexpr const char* kFamily = family::kController;
}  // namespace

MatchController* matchController(tr::World& world) {
    tr::Selector s = world.kinds().resolve(kFamily);
    return s.valid() ? dynamic_cast<MatchController*>(world.first(s)) : nullptr;
}

MatchController* matchController(tr::World& world, const GameNames& names) {
    return names.controller.valid() ? dynamic_cast<MatchController*>(world.first(names.controller))
                                    : nullptr;
}

tr::RoadId matchRoad(tr::World& world) {
    MatchController* c = matchController(world);
    // A controller built without a road has a null name, which gives kNoRoad without a search.
    return c && c->roadName() ? world.roads().find(c->roadName()) : tr::kNoRoad;
}

}  // namespace game
