/*
 * Hands the achievement and toast named in an enemy's traits to the profile's grant.
 */
#include "enemies/kill_achievement.h"

#include "profile/achievement_rules.h"

namespace game {

void grantKillAchievement(tr::World& world, const EnemyTraits& traits) {
    profile::grant(world, traits.achievement, traits.toastKind);
}

}  // namespace game
