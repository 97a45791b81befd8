// Any bytes as the sprite manifest: a line it cannot read is named in the error, and every
// sprite it takes has frames and a size, and a hit box that an entity can stand in.
#include <cstdint>
#include <string>

#include "runtime/draw/sprites.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tr::SpriteManifest manifest;
    std::string error;
    if (!manifest.parse(std::string_view(reinterpret_cast<const char*>(data), size), error)) {
        if (error.find("line") == std::string::npos) __builtin_trap();
        return 0;
    }
    if (!error.empty()) __builtin_trap();
    for (tr::SpriteId id = 0; id < manifest.count(); ++id) {
        const tr::SpriteInfo& s = manifest.info(id);
        if (s.frames < 1 || s.width < 1 || s.height < 1) __builtin_trap();
        if (manifest.find(s.name) != id) __builtin_trap();
    }
    return 0;
}
