#pragma once
// The sprites' textures: each sprite's SVG strip rasterized at the display's pixel scale on
// worker threads from the start (from before the window opens, when its size is known) and kept
// in the raster cache (or packed, where there is none), made a texture only when it is first
// drawn, with a tinted box standing in for art that does not exist yet. Screen-sized art
// (backgrounds, big panels) not drawn for a while is dropped and made again when it comes back,
// so the textures alive are about what the screen on show draws.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/draw/sprites.h"
#include "runtime/sdl/drawn_bounds.h"
#include "runtime/sdl/packed_raster.h"
#include "runtime/sdl/sprite_font.h"
#include "runtime/sdl/svg_rasterizer.h"

namespace tr::sdl {

class SpriteTextures {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr: drawn as a box
        int cellWidth = 0;               // one frame, in texture pixels
        int cellHeight = 0;
        bool loaded = false;
        bool opaque = false;           // no pixel lets the ground show through
        std::vector<GlyphSpan> spans;  // glyph sheets only, in logical pixels
        // Each frame's part with any pixel (DrawnBounds), in texture pixels; empty: all of it.
        std::vector<SDL_Rect> drawn;
    };

    // `ahead` is a run started before the renderer (rasterizeAhead); it is kept when its
    // scale turns out to be the output's.
    SpriteTextures(SDL_Renderer* renderer, std::string assetDir,
                   std::unique_ptr<SvgRasterizer> ahead = nullptr);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Output pixels per logical pixel; a new value drops the textures so they are made again
    // at the new sharpness.
    void setPixelScale(double scale);
    // Starts rasterizing every sprite for an output of `pixelScale`, before there is a window.
    static std::unique_ptr<SvgRasterizer> rasterizeAhead(const std::string& assetDir,
                                                         double pixelScale);
    // The scale sprites are rasterized at for an output scale: the next half step up, so
    // linear filtering only ever brings art down a little and a resize makes a new raster
    // only every half step.
    static double rasterScaleFor(double pixelScale);
    // The sprite's texture, loaded now if it is not yet.
    const Entry& get(SpriteId id);
    // The window's layer holds the sprite's pixels (it was drawn into the layer, or the layer
    // was copied with it). Screen-sized art is let go as a texture then: a layer that stays as
    // it is (the battlefield's ground under play) never draws it again, and it is nine
    // megabytes at full screen. Art that a redraw of the layer needed again is kept from then
    // on, counted as drawn, so a layer that changes now and then does not stall its redraws
    // making it again.
    void heldInLayer(SpriteId id);
    // Marks a sprite as a glyph sheet, so its glyph widths are measured whenever it loads.
    void measureGlyphsOf(SpriteId id);
    // Between frames: collects the rasters the workers have finished (or, without workers,
    // rasterizes sprites not yet used) for up to `budgetMs`, and drops the screen-sized
    // textures not drawn for a while; false once every sprite's raster is at hand.
    bool preload(double budgetMs);
    // A white texture the boxes are drawn with.
    SDL_Texture* blank() const { return blank_; }
    // The pixels of the sprite textures alive, in bytes.
    size_t textureBytes() const;
    // Sprites drawn as boxes because their file is missing or unreadable.
    int missingCount() const { return missing_; }

  private:
    // What is known of a sprite's art beside its texture.
    struct Art {
        enum class State { Pending, Ready, Missing } state = State::Pending;
        // The packed raster, held only where the cache does not hold it: art not yet a
        // texture, and screen-sized art that may be made again.
        PackedRaster raster;
        bool cached = false;          // the raster cache holds it: it is read from there
        std::uint64_t artHash = 0;    // the name of its cache entry
        std::uint64_t lastDrawn = 0;  // in frames (preload calls)
        bool letGoForLayer = false;   // its texture was let go as the layer held it
        bool keptForLayer = false;    // made again for the layer: kept while the layer holds it
    };
    void load(SpriteId id, Entry& e);
    static void measureGlyphsIn(SDL_Surface* surface, const SpriteInfo& info, Entry& e);
    // Takes the sprite's raster from the workers (or rasterizes it here); `hold` keeps its
    // bytes even where the cache has them (it is about to become a texture).
    void collect(SpriteId id, Art& art, bool hold);
    // Whether sprite `id` is a texture that is screen-sized and can be made again (from the
    // cache or its packed raster), so it may be let go while not drawn.
    bool canLetGo(size_t id) const;
    void letGo(size_t id);
    void dropUnseen();
    void dropAll();
    // Starts rasterizing every sprite at the current scale.
    void startRasterizing();

    SDL_Renderer* renderer_;
    std::string assetDir_;
    RasterCache cache_;
    double pixelScale_ = 1;
    double rasterScale_ = 0;  // none yet
    int maxTextureSize_ = 0;
    bool rgbaTextures_ =
        false;  // the renderer makes RGBA32 textures, so the rasters go in as they are
    SDL_Texture* blank_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<Art> art_;
    std::uint64_t frame_ = 0;
    std::unique_ptr<SvgRasterizer> rasterizer_;
    std::unique_ptr<SvgRasterizer> ahead_;
    bool threaded_ = false;
    size_t rasterJobs_ = 0;
    std::vector<bool> glyphSheets_;
    bool preloaded_ = false;
    int missing_ = 0;
    bool reportedMissing_ = false;
    std::string firstMissing_;
};

}  // namespace tr::sdl
