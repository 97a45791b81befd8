#pragma once
// The sounds whose volume the game sets itself, so every part that changes one means the
// same sound.
namespace game::sounds {

// Set to a tenth at every start-up: the aircraft's engine drone, a long loop that would drown
// the menu music.
inline constexpr const char* kAircraftDrone = "sndPlaneFly";
// Set to half at every match start (and to 0 by the sound toggle): the piercing cannon's shot,
// the effect heard most often in a match.
inline constexpr const char* kPiercingShot = "explosion_shotgun";
// Set to a tenth when the sound toggle turns sound back on: the freezing cannon's throw, a
// shrill hiss that fires often and would otherwise cut through the music.
inline constexpr const char* kFreezingThrow = "icethrow";

}  // namespace game::sounds
