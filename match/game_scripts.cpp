/*
 * Reports to the platform's services: the launch event under a name chosen by operating system,
 * and a wave number to the board that the difficulty table gives for the current screen.
 */
#include "match/game_scripts.h"

#include "match/difficulty.h"
#include "runtime/world/world.h"

namespace game {

void raiseLaunchAdvert(tr::World& world) {
    switch (world.device().os()) {
        case tr::Os::Android:
            world.ads().event("game_launch");
            break;
        case tr::Os::Ios:
            world.ads().event("game_launch_ios");
            break;
        case tr::Os::Other:
            break;
    }
}

void postWaveToLeaderboard(tr::World& world, double wave) {
    // Both conditions must hold, iOS and a battlefield screen; otherwise the call does nothing.
    if (world.device().os() != tr::Os::Ios) return;
    // The board follows the screen, not the controller kind.
    if (const DifficultyRow* row = difficultyOfScreen(world.screenName()))
        world.leaderboard().post(row->leaderboard, wave);
}

}  // namespace game
