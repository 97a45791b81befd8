/*
 * Names the profile file to the world, then registers the kinds of the achievements screen and the
 * toasts.
 */
#include "profile/profile_kinds.h"

#include "profile/achievements_screen.h"
#include "profile/profile.h"
#include "profile/toast.h"
#include "runtime/world/world.h"

namespace game {

void registerProfileKinds(tr::World& world) {
    world.declareProfileFile(profile::kFile);
    profile::registerAchievementsScreen(world);
    registerToastKinds(world);
}

}  // namespace game
