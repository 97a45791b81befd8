#pragma once
// The sprite manifest: every sprite's frame count, size, origin and hit box. Both platforms
// read the same table, so hit boxes in tests are the hit boxes in play.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tr {

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

struct SpriteInfo {
    std::string name;
    int frames = 1;
    int width = 1;
    int height = 1;
    double originX = 0;
    double originY = 0;
    // Hit box in pixels relative to the sprite's top-left corner, both ends included.
    int boxLeft = 0;
    int boxTop = 0;
    int boxRight = 0;
    int boxBottom = 0;
    // Art file below assets/, a horizontal strip of `frames` frames.
    std::string file;
};

class SpriteManifest {
  public:
    // Parses manifest text; lines are "name frames w h ox oy left top right bottom file".
    // Returns false and sets `error` (with the line number) on a malformed line.
    bool parse(std::string_view text, std::string& error);
    // Adds or replaces one sprite (tests use this for sprites of their own).
    SpriteId add(SpriteInfo info);
    SpriteId find(std::string_view name) const;
    const SpriteInfo& info(SpriteId id) const { return sprites_[static_cast<size_t>(id)]; }
    int count() const { return static_cast<int>(sprites_.size()); }

  private:
    std::vector<SpriteInfo> sprites_;
    std::unordered_map<std::string, SpriteId> byName_;
};

// The game's manifest, parsed once from the copy compiled into the binary.
SpriteManifest& sprites();
// Id of a sprite by name, kNoSprite when the manifest has no such sprite.
SpriteId spriteId(std::string_view name);
const char* embeddedSpriteManifest();

}  // namespace tr
