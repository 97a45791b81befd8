#pragma once
// The sprites' textures: each sprite's SVG strip rasterized at the display's pixel scale on
// worker threads from the start, made a texture on first use (and ahead of use while the game
// idles), with a tinted box standing in for art that does not exist yet.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/sdl/sprite_font.h"
#include "runtime/sdl/svg_rasterizer.h"
#include "runtime/sprites.h"

namespace tr::sdl {

class SpriteTextures {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr: drawn as a box
        int cellWidth = 0;               // one frame, in texture pixels
        int cellHeight = 0;
        bool loaded = false;
        std::vector<GlyphSpan> spans;  // glyph sheets only, in logical pixels
    };

    SpriteTextures(SDL_Renderer* renderer, std::string assetDir);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Output pixels per logical pixel; a new value drops the textures so they are made again
    // at the new sharpness.
    void setPixelScale(double scale);
    // The sprite's texture, loaded now if it is not yet.
    const Entry& get(SpriteId id);
    // Marks a sprite as a glyph sheet, so its glyph widths are measured whenever it loads.
    void measureGlyphsOf(SpriteId id);
    // Loads sprites not yet used for up to `budgetMs`; false once every sprite is loaded.
    bool preload(double budgetMs);
    // A white texture the boxes are drawn with.
    SDL_Texture* blank() const { return blank_; }
    // Sprites drawn as boxes because their file is missing or unreadable.
    int missingCount() const { return missing_; }

  private:
    void load(SpriteId id, Entry& e);
    void dropAll();
    // Starts rasterizing every sprite at the current scale.
    void startRasterizing();
    SvgRasterizer::Job jobFor(const SpriteInfo& info) const;

    SDL_Renderer* renderer_;
    std::string assetDir_;
    double pixelScale_ = 1;
    int rasterScale_ = 0;  // none yet
    int maxTextureSize_ = 0;
    SDL_Texture* blank_ = nullptr;
    std::vector<Entry> entries_;
    std::unique_ptr<SvgRasterizer> rasterizer_;
    size_t rasterJobs_ = 0;
    std::vector<bool> glyphSheets_;
    size_t nextPreload_ = 0;
    int missing_ = 0;
    bool reportedMissing_ = false;
    std::string firstMissing_;
};

}  // namespace tr::sdl
