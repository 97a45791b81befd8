#pragma once
// Text in the game's named fonts, rendered at the output's pixel size so it stays sharp at
// every window size. Rendered strings are kept as textures until the cache fills.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "runtime/types.h"

namespace tr::sdl {

// One copy of an outline, in output pixels from the text.
struct OutlineStep {
    int dx = 0, dy = 0;
};
// The eight copies of a thin outline at this output scale: one logical pixel, at least one
// output pixel.
std::array<OutlineStep, 8> outlineSteps(double scale);

class TextRenderer {
  public:
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Output pixels per logical pixel; fonts are opened again at the new size when it changes.
    void setPixelScale(double scale);
    // Draws `text` with its top at outputY; x is the left edge, centre or right edge by `align`.
    // With `outline`, a thin outline of that colour is drawn behind it.
    void draw(const std::string& font, const std::string& text, double outputX, double outputY,
              HAlign align, Color color, double alpha, const Color* outline = nullptr);
    // Opens every named font now; false when a face was not found (reported on stderr).
    bool openAll();

  private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        // The same text as an outline, made the first time it is drawn outlined.
        SDL_Texture* outline = nullptr;
        int outlineWidth = 0, outlineHeight = 0;
        bool outlineMade = false;
    };
    // What a font name opened: its file and pixel size.
    struct OpenedFace {
        std::string path;
        int pixels = 0;
    };
    TTF_Font* font(const std::string& name);
    // The same face with an outline of outlinePixels() around every glyph.
    TTF_Font* outlineFont(const std::string& name);
    int outlinePixels() const;
    void makeOutline(const std::string& fontName, const std::string& text, Rendered& r);
    void dropTexts();
    void dropFonts();

    SDL_Renderer* renderer_;
    double scale_ = 1;
    std::map<std::string, TTF_Font*> fonts_;
    std::map<std::string, TTF_Font*> outlineFonts_;
    std::map<std::string, OpenedFace> opened_;
    std::map<std::pair<std::string, std::string>, Rendered> texts_;
    std::set<std::string> reported_;
};

}  // namespace tr::sdl
