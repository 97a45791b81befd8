#pragma once
// The desktop renderer: turns a frame's draw list into pixels in the window, the 800x480
// screen scaled to fit and letterboxed.
#include <SDL.h>

#include <memory>
#include <string>

#include "runtime/display/screen_fit.h"
#include "runtime/io/platform.h"
#include "runtime/sdl/layer_plan.h"
#include "runtime/sdl/sprite_textures.h"
#include "runtime/sdl/static_layer.h"
#include "runtime/sdl/text_renderer.h"

namespace tr::sdl {

// The font name that draws with the glyph sheet the game builds from sprites.
inline constexpr const char* kSpriteFontName = "spritefont";

class SdlRenderer : public Renderer {
  public:
    // `ahead`: the sprites' raster run started before the window (see SpriteTextures).
    SdlRenderer(SDL_Renderer* renderer, const std::string& assetDir,
                std::unique_ptr<SvgRasterizer> ahead = nullptr);

    double buildSpriteFont(SpriteId glyphs, int firstChar, int spacing) override;
    // Draws the list and shows it.
    void present(const DrawList& frame) override;

    // Reads the output size again (after a resize, a move to another display, fullscreen).
    void updateOutputSize();
    // Draws the list into the back buffer without showing it.
    void draw(const DrawList& frame);
    // Draws more over what draw() left (dialogs over the frozen frame).
    void drawOps(const DrawList& ops);
    void show() { SDL_RenderPresent(renderer_); }
    // Saves the back buffer (PNG when the name ends in .png, else BMP) and counts its distinct
    // colours; false when it could not be read or written.
    bool screenshot(const std::string& file, int& colours);
    SpriteTextures& textures() { return textures_; }
    const ScreenFit& fit() const { return fit_; }

  private:
    // Copies the layer of the frame's unchanging leading operations to the output, drawing it
    // first when it is new or changed; the operations it holds, 0 when there is none.
    size_t copyLayer(const DrawList& frame);
    void drawRange(const DrawOp* first, const DrawOp* last);
    void sprite(const DrawOp& op);
    void text(const DrawOp& op);
    void spriteText(const DrawOp& op);
    void circle(const DrawOp& op);
    void rect(const DrawOp& op);
    SDL_FPoint toOutput(double x, double y) const;

    SDL_Renderer* renderer_;
    bool software_ = false;  // SDL's software renderer
    SpriteTextures textures_;
    TextRenderer text_;
    ScreenFit fit_;
    int outputWidth_ = 0, outputHeight_ = 0;
    // The leading operations that stay the same from frame to frame, drawn once.
    LayerPlan layerPlan_;
    StaticLayer layer_;
    // The sprite font.
    SpriteId glyphSheet_ = kNoSprite;
    int firstChar_ = 33;
    int spacing_ = 2;
};

}  // namespace tr::sdl
