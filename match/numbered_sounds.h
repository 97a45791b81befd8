#pragma once
// The sounds that the game's data names only by their number in its sound list, so every
// part that changes their volume means the same sound.
namespace game::sounds {

// Number 31, set to a tenth at every start-up: the aircraft's engine drone, a long loop that
// would drown the menu music.
inline constexpr const char* kNumber31 = "sndPlaneFly";
// Number 32, set to half at every match start (and to 0 by the sound toggle): the piercing
// cannon's shot, the effect heard most often in a match.
inline constexpr const char* kNumber32 = "explosion_shotgun";
// Number 25, set to a tenth when the sound toggle turns sound back on: the freezing cannon's
// throw, a shrill hiss that fires often and would otherwise cut through the music.
inline constexpr const char* kNumber25 = "icethrow";

}  // namespace game::sounds
