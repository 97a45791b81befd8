/*
 * Turns manifest text into a table of sprites and a map from name to id. An id is the sprite's
 * index in the table, and nothing removes or reorders entries, so an id stays valid once given
 * out. The shared table is built on the first call to sprites(), and spriteId looks names up
 * there.
 */
#include "runtime/draw/sprites.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tr {

bool SpriteManifest::parse(std::string_view text, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Counting \r as blank lets an empty line with a Windows ending be skipped instead of
        // failing as malformed.
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        SpriteInfo s;
        if (!(fields >> s.name >> s.frames >> s.width >> s.height >> s.originX >> s.originY >>
              s.boxLeft >> s.boxTop >> s.boxRight >> s.boxBottom >> s.file) ||
            s.frames < 1 || s.width < 1 || s.height < 1) {
            error = "sprite manifest line " + std::to_string(lineNo) + ": malformed";
            // Sprites from the lines before this one stay added.
            return false;
        }
        add(std::move(s));
    }
    return true;
}

SpriteId SpriteManifest::add(SpriteInfo info) {
    auto it = byName_.find(info.name);
    if (it != byName_.end()) {
        // The id is kept, so code holding it sees the new data.
        sprites_[static_cast<size_t>(it->second)] = std::move(info);
        return it->second;
    }
    SpriteId id = static_cast<SpriteId>(sprites_.size());
    // The map copies the name first, because the move below may empty it.
    byName_.emplace(info.name, id);
    sprites_.push_back(std::move(info));
    return id;
}

SpriteId SpriteManifest::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? kNoSprite : it->second;
}

SpriteManifest& sprites() {
    static SpriteManifest manifest = [] {
        SpriteManifest m;
        std::string error;
        if (!m.parse(embeddedSpriteManifest(), error)) {
            // The manifest is compiled in: a broken one is a build fault, not a player's problem.
            std::fprintf(stderr, "turret-road: %s\n", error.c_str());
            std::abort();
        }
        return m;
    }();
    return manifest;
}

SpriteId spriteId(std::string_view name) {
    return sprites().find(name);
}

}  // namespace tr
