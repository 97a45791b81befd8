#pragma once
// The whole game as bytes: what a saved game holds, and putting it back all or not at all.
//
// A file is a 20-byte header (the magic "TRSNAP\r\n", the format number, the body's length,
// and a CRC-32 of everything after the magic but the checksum itself) and a little-endian body:
// the screen, the next entity id, the random state, the shared drawing state, the on-screen
// keys, every game-wide value a load puts back, the names of the sprites and roads in use,
// each kind in use with its field list as its visitor declares it, and then every entity in
// creation order with its id, built-in attributes, timers, road and field values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tr {

class World;

// Raised whenever the body's layout changes; a reader refuses anything newer than it knows.
// 2: entity ids take 64 bits.
inline constexpr std::uint32_t kSnapshotFormat = 2;
// Larger files are refused unread; a busy battlefield takes well under a megabyte.
inline constexpr std::size_t kMaxSnapshotBytes = 16u * 1024 * 1024;
inline constexpr std::size_t kSnapshotHeaderBytes = 20;

// Why a saved game could not be put back.
enum class SnapshotProblem {
    None,
    Missing,      // no saved game
    Unreadable,   // a file is there but could not be read
    Empty,        // a file of no bytes
    Damaged,      // truncated, altered, too large, or not a saved game at all
    NewerFormat,  // written by a newer game
    Mismatch,     // names a screen, kind, field, sprite, road or value this game does not have
};

// The world, between frames, as bytes.
std::string encodeSnapshot(const World& world);
// Puts the world back into the state the bytes hold and reports the screen it opened; on any
// fault it changes nothing. Call it between frames only.
SnapshotProblem restoreSnapshot(World& world, std::string_view bytes);
// What restoreSnapshot would answer for the bytes, with the world left untouched: the one
// reader, its limits and checks, so a writer can refuse what would not read back.
SnapshotProblem checkSnapshot(World& world, std::string_view bytes);
// Fills in the header's length and checksum for a body that follows it (for tools and tests
// that build files by hand).
void sealSnapshot(std::string& bytes);

}  // namespace tr
