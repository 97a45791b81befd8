#include "enemies/kill_achievement.h"

namespace game {

// The achievement grant (value, profile key, toast) comes with the achievements and is
// filled in there; until then a raid kill grants nothing.
void grantKillAchievement(tr::World& /*world*/, const EnemyTraits& /*traits*/) {}

}  // namespace game
