/*
 * Folds the encoded snapshot, then each game-wide value as its name and number, then the frame
 * count into one running 64-bit value. The order of the adds is part of the result, so a new item
 * or a swapped pair changes the hash of an unchanged world.
 */
#include "runtime/save/state_hash.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "runtime/save/snapshot_format.h"
#include "runtime/world/world.h"

namespace tr {

namespace {

// FNV-1a: small, and the same on every machine.
class Fnv {
  public:
    void add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            h_ ^= c;
            h_ *= 0x100000001b3ull;
        }
    }
    // Hashes the bytes of the double, not its value, so 0.0 and -0.0 count as different states
    // although they compare equal.
    void add(double v) {
        char bits[sizeof v];
        std::memcpy(bits, &v, sizeof v);
        add(std::string_view(bits, sizeof bits));
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t stateHash(const World& world) {
    Fnv h;
    h.add(encodeSnapshot(world));
    const Globals& g = world.globals();
    for (const std::string& name : g.names()) {
        h.add(name);
        h.add(g.get(name));
    }
    h.add(static_cast<double>(world.frameCount()));
    return h.value();
}

std::string stateHashText(const World& world) {
    // Sixteen digits and the ending zero; small hashes are padded with leading zeros.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(stateHash(world)));
    return buf;
}

}  // namespace tr
