#include "profile/profile_kinds.h"
#include "runtime/world.h"

namespace game {

void registerProfileKinds(tr::World& /*world*/) {}

}  // namespace game
