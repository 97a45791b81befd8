#include "match_state/match_controller.h"

#include "runtime/world.h"

namespace game {

MatchController* matchController(tr::World& world) {
    tr::Selector s = world.kinds().resolve("controller");
    return s.valid() ? dynamic_cast<MatchController*>(world.first(s)) : nullptr;
}

tr::RoadId matchRoad(tr::World& world) {
    MatchController* c = matchController(world);
    return c && c->roadName() ? world.roads().find(c->roadName()) : tr::kNoRoad;
}

}  // namespace game
