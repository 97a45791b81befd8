/*
 * Finds the first entity of the `controller` family and returns it as a MatchController, or
 * nullptr.
 */
#include "match/match_controller.h"

#include "runtime/world.h"

namespace game {

MatchController* matchController(tr::World& world) {
    tr::Selector s = world.kinds().resolve("controller");
    return s.valid() ? dynamic_cast<MatchController*>(world.first(s)) : nullptr;
}

}  // namespace game
