#pragma once
// The two scripts the match (and the menu) call: the launch advert and the leaderboard post.
namespace tr {
class World;
}

namespace game {

// Raises the launch advertising event on Android ("game_launch") and iOS ("game_launch_ios").
void raiseLaunchAdvert(tr::World& world);
// On iOS, posts `wave` to the leaderboard of the battlefield on screen; elsewhere nothing.
void postWaveToLeaderboard(tr::World& world, double wave);

}  // namespace game
