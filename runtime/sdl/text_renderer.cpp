/*
 * Draws strings through SDL_ttf by turning each pair of font name and text into a white texture
 * once, then tinting and fading that texture at every draw. A draw looks for the cached texture
 * first and opens the font only on a miss; the outline is made later, when first asked for.
 * Textures and fonts both depend on the current scale, so a change of scale discards them together
 * and later draws build them again. Failures are cached as null entries, so a missing font or
 * unrenderable text is not tried again at every draw.
 */
#include "runtime/sdl/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/sdl/font_table.h"

namespace tr::sdl {

namespace {
// Enough for every caption and damage number on a busy battlefield; beyond it the cache
// starts again rather than growing without end.
constexpr size_t kMaxCachedTexts = 768;
constexpr const char* kFallbackFont = "fnt_smalltext";
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        std::fprintf(stderr, "turret-road: cannot start the font library: %s\n", TTF_GetError());
}

TextRenderer::~TextRenderer() {
    // Textures belong to the renderer passed in, so that renderer must still exist when this runs.
    dropTexts();
    dropFonts();
    if (TTF_WasInit()) TTF_Quit();
}

void TextRenderer::dropTexts() {
    for (auto& [key, r] : texts_) {
        if (r.texture) SDL_DestroyTexture(r.texture);
        if (r.outline) SDL_DestroyTexture(r.outline);
    }
    texts_.clear();
}

void TextRenderer::dropFonts() {
    for (auto* fonts : {&fonts_, &outlineFonts_}) {
        for (auto& [name, f] : *fonts)
            if (f) TTF_CloseFont(f);
        fonts->clear();
    }
    opened_.clear();
}

void TextRenderer::setPixelScale(double scale) {
    // Sixteenth steps: a window dragged to a new size opens the fonts again a few times, not
    // at every pixel, and text stays within 3% of its size on the screen.
    scale = std::max(1.0 / 16, std::round(scale * 16) / 16);
    // Compares the rounded steps: 1.3 becomes 21/16 = 1.3125, and a later 1.32 rounds to the same
    // step, so the caches are kept.
    if (std::abs(scale - scale_) < 1e-6) return;
    scale_ = scale;
    dropTexts();
    dropFonts();
}

bool TextRenderer::openAll() {
    bool ok = true;
    // font() stands left of && so that it runs for every face, even after one has failed.
    for (const FontFace& f : fontTable()) ok = font(f.name) != nullptr && ok;
    return ok;
}

TTF_Font* TextRenderer::font(const std::string& name) {
    if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
    const FontFace* face = findFontFace(name);
    if (!face) {
        // reported_ outlives dropFonts(), so a change of scale does not print the same message
        // again.
        if (reported_.insert(name).second)
            std::fprintf(stderr, "turret-road: no font named %s; using %s\n", name.c_str(),
                         kFallbackFont);
        // The test on the name ends the recursion when the fallback itself is not in the table.
        TTF_Font* f = name == kFallbackFont ? nullptr : font(kFallbackFont);
        fonts_[name] = f;
        // outlineFont() reads opened_ by the requested name, so the fallback's file and size are
        // noted under it too.
        if (f) opened_[name] = opened_[kFallbackFont];
        return f;
    }
    TTF_Font* f = nullptr;
    FontFile file = locateFontFile(*face);
    if (!file.exact && reported_.insert(face->family + face->style).second)
        std::fprintf(
            stderr, "turret-road: font %s %s not found (install %s); using %s\n",
            face->family.c_str(), face->style.c_str(),
            face->family == "League Spartan" ? "fonts-league-spartan" : "fonts-dejavu-core",
            file.path.empty() ? "nothing: text is not drawn" : file.path.c_str());
    if (!file.path.empty()) {
        // A face of size 12 at scale 1.3125 gives 15.75, opened at 16 pixels; tiny scales stop at
        // 4.
        int pixels = std::max(4, static_cast<int>(std::lround(face->size * scale_)));
        f = TTF_OpenFont(file.path.c_str(), pixels);
        if (!f && reported_.insert(file.path).second)
            std::fprintf(stderr, "turret-road: cannot open %s: %s\n", file.path.c_str(),
                         TTF_GetError());
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (f) opened_[name] = {file.path, pixels};
    }
    fonts_[name] = f;
    return f;
}

int TextRenderer::outlinePixels() const {
    // One logical pixel, in whole output pixels.
    return std::max(1, static_cast<int>(std::lround(scale_)));
}

TTF_Font* TextRenderer::outlineFont(const std::string& name) {
    if (auto it = outlineFonts_.find(name); it != outlineFonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (font(name)) {
        // A non-null font() implies an entry in opened_, so this lookup finds a real path and
        // size.
        const OpenedFace& face = opened_[name];
        // The outline is a setting of the font object, so a second object keeps plain text from
        // being outlined.
        f = TTF_OpenFont(face.path.c_str(), face.pixels);
        if (f) {
            TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
            TTF_SetFontOutline(f, outlinePixels());
        }
    }
    outlineFonts_[name] = f;
    return f;
}

void TextRenderer::makeOutline(const std::string& fontName, const std::string& text, Rendered& r) {
    // Set before anything can fail, so a failed outline is tried only once per cached text.
    r.outlineMade = true;
    TTF_Font* f = outlineFont(fontName);
    if (!f) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return;
    r.outline = SDL_CreateTextureFromSurface(renderer_, s);
    r.outlineWidth = s->w;
    r.outlineHeight = s->h;
    SDL_FreeSurface(s);
    if (r.outline) SDL_SetTextureBlendMode(r.outline, SDL_BLENDMODE_BLEND);
}

void TextRenderer::draw(const std::string& fontName, const std::string& text, double outputX,
                        double outputY, HAlign align, Color color, double alpha,
                        const Color* outline) {
    if (text.empty() || alpha <= 0) return;
    auto key = std::make_pair(fontName, text);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* f = font(fontName);
        if (!f) return;
        if (texts_.size() >= kMaxCachedTexts) dropTexts();
        Rendered r;
        if (SDL_Surface* s =
                TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            r.texture = SDL_CreateTextureFromSurface(renderer_, s);
            r.width = s->w;
            r.height = s->h;
            SDL_FreeSurface(s);
            if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
        }
        // Stored even when rendering failed; the null texture then ends this draw and later ones
        // early.
        it = texts_.emplace(key, r).first;
    }
    Rendered& r = it->second;
    if (!r.texture) return;
    if (outline && !r.outlineMade) makeOutline(fontName, text, r);
    double x = outputX;
    // Text 101 pixels wide centred on 200 starts at 149.5, which is rounded to 150 below.
    if (align == HAlign::Center) x -= r.width / 2.0;
    if (align == HAlign::Right) x -= r.width;
    // Clamped first so the result fits a byte: 0.5 gives 128, and anything above 1 gives 255.
    const Uint8 alphaByte = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    // Whole output pixels: glyphs rendered at their own size stay crisp.
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(outputY)), r.width,
                 r.height};
    if (outline && r.outline) {
        // The outlined glyphs stand out by the outline's width on every side.
        const int w = outlinePixels();
        SDL_Rect at{dst.x - w, dst.y - w, r.outlineWidth, r.outlineHeight};
        // The texture is white, so multiplying by the colour's channels yields exactly that
        // colour. Cached textures are shared between draws, so colour and alpha are set anew each
        // time.
        SDL_SetTextureColorMod(r.outline, (outline->rgb >> 16) & 255, (outline->rgb >> 8) & 255,
                               outline->rgb & 255);
        SDL_SetTextureAlphaMod(r.outline, alphaByte);
        SDL_RenderCopy(renderer_, r.outline, nullptr, &at);
    }
    SDL_SetTextureAlphaMod(r.texture, alphaByte);
    SDL_SetTextureColorMod(r.texture, (color.rgb >> 16) & 255, (color.rgb >> 8) & 255,
                           color.rgb & 255);
    // Copied after the outline, so the text's own colour covers the outline's filled middle.
    SDL_RenderCopy(renderer_, r.texture, nullptr, &dst);
}

// Walks a three by three block row by row and skips its centre, which fills exactly eight entries.
// At scale 2.4 the step is 2, so the first is (-2, -2) and the last (2, 2).
std::array<OutlineStep, 8> outlineSteps(double scale) {
    const int w = std::max(1, static_cast<int>(std::lround(scale)));
    std::array<OutlineStep, 8> steps;
    size_t i = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) steps[i++] = {dx * w, dy * w};
    return steps;
}

}  // namespace tr::sdl
