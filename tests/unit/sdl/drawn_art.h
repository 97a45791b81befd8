#pragma once
// The game's art and text as the window draws them, for tests that check where text lands on
// art: sprites rasterized from their files, read pixel by pixel, and the window's font faces
// to measure texts with.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "runtime/draw/sprites.h"
#include "runtime/sdl/asset_dir.h"
#include "runtime/sdl/font_table.h"
#include "runtime/sdl/svg_rasterizer.h"

namespace tr::sdl {

struct Raster {
    SpriteInfo info;
    SDL_Surface* surface = nullptr;  // the whole strip of frames
};

class DrawnArt {
  public:
    // False (with the reason) where the machine has no font engine.
    bool open(std::string& why) {
        if (TTF_Init() != 0) {
            why = TTF_GetError();
            return false;
        }
        ttf_ = true;
        return true;
    }
    ~DrawnArt() {
        for (auto& [name, f] : fonts_)
            if (f) TTF_CloseFont(f);
        for (auto& [name, r] : rasters_) SDL_FreeSurface(r.surface);
        if (ttf_) TTF_Quit();
    }

    // The face the window draws a font with, or nullptr where the machine has none.
    TTF_Font* font(const std::string& name) {
        if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
        const FontFace* face = findFontFace(name);
        FontFile file = face ? locateFontFile(*face) : FontFile{};
        return fonts_[name] = file.path.empty()
                                  ? nullptr
                                  : TTF_OpenFont(file.path.c_str(), static_cast<int>(face->size));
    }

    // A sprite's strip as it is drawn from its file (no cache).
    const Raster& raster(const std::string& sprite) {
        if (auto it = rasters_.find(sprite); it != rasters_.end()) return it->second;
        Raster r;
        r.info = sprites().info(spriteId(sprite));
        SvgRasterizer::Result result = SvgRasterizer::rasterize(
            {assetDir() + "/" + r.info.file, r.info.width * r.info.frames, r.info.height},
            RasterCache(""));
        r.surface = result.raster.unpack();
        EXPECT_NE(r.surface, nullptr) << sprite << ": " << result.error;
        return rasters_[sprite] = r;
    }

    // The pixel at (x, y) of one frame; fully transparent outside the frame.
    static SDL_Color pixel(const Raster& r, int frame, int x, int y) {
        SDL_Color c{0, 0, 0, 0};
        if (!r.surface || x < 0 || y < 0 || x >= r.info.width || y >= r.info.height) return c;
        Uint32 value = 0;
        SDL_LockSurface(r.surface);
        const auto* row = static_cast<const Uint8*>(r.surface->pixels) + y * r.surface->pitch;
        const int bytes = r.surface->format->BytesPerPixel;
        std::memcpy(&value, row + (frame * r.info.width + x) * bytes, bytes);
        SDL_UnlockSurface(r.surface);
        SDL_GetRGBA(value, r.surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

  private:
    bool ttf_ = false;
    std::map<std::string, TTF_Font*> fonts_;
    std::map<std::string, Raster> rasters_;
};

}  // namespace tr::sdl
