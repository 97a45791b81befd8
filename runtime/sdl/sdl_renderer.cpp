#include "runtime/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace tr::sdl {

namespace {

constexpr const char* kGlyphSheetName = "spr_font_glyphs";
// Without its glyph sheet the sprite font draws in this face, so the HUD stays readable.
constexpr const char* kSpriteFontStandIn = "fnt_topUI";

Uint8 channel(std::uint32_t rgb, int shift) {
    return static_cast<Uint8>((rgb >> shift) & 255);
}
Uint8 alphaByte(double a) {
    return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
}

// A stable colour per sprite name, so boxes standing in for missing art tell sprites apart.
std::uint32_t boxColor(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Keep every channel in the middle range: visible on dark and light backgrounds.
    return ((64 + (h & 127)) << 16) | ((64 + ((h >> 8) & 127)) << 8) | (64 + ((h >> 16) & 127));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& assetDir,
                         std::unique_ptr<SvgRasterizer> ahead)
    : renderer_(renderer),
      textures_(renderer, assetDir, std::move(ahead)),
      text_(renderer),
      layer_(renderer) {
    SDL_RendererInfo info;
    // The software renderer does not always say so in its flags; its name does.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
                ((info.flags & SDL_RENDERER_SOFTWARE) || std::strcmp(info.name, "software") == 0);
    updateOutputSize();
}

void SdlRenderer::updateOutputSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w == outputWidth_ && h == outputHeight_) return;
    outputWidth_ = w;
    outputHeight_ = h;
    fit_ = fitScreen(w, h);
    layerPlan_.forget();
    textures_.setPixelScale(fit_.scale);
    text_.setPixelScale(fit_.scale);
}

double SdlRenderer::buildSpriteFont(SpriteId glyphs, int firstChar, int spacing) {
    glyphSheet_ = glyphs;
    firstChar_ = firstChar;
    spacing_ = spacing;
    textures_.measureGlyphsOf(glyphs);
    textures_.get(glyphs);
    return 1;
}

SDL_FPoint SdlRenderer::toOutput(double x, double y) const {
    return {static_cast<float>(fit_.offsetX + x * fit_.scale),
            static_cast<float>(fit_.offsetY + y * fit_.scale)};
}

void SdlRenderer::present(const DrawList& frame) {
    draw(frame);
    show();
}

void SdlRenderer::draw(const DrawList& frame) {
    updateOutputSize();
    const DrawOp* first = frame.data();
    if (const size_t held = copyLayer(frame)) {
        first += held;
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    drawRange(first, frame.data() + frame.size());
}

size_t SdlRenderer::copyLayer(const DrawList& frame) {
    const LayerPlan::Use use = layerPlan_.next(frame);
    bool fresh = false;
    SDL_Texture* layer = use.held > 0 ? layer_.target(outputWidth_, outputHeight_, fresh) : nullptr;
    if (!layer) {
        layer_.unused();
        return 0;
    }
    if (use.redraw || fresh) {
        SDL_SetRenderTarget(renderer_, layer);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        drawRange(frame.data(), frame.data() + use.held);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    for (size_t i = 0; i < use.held; ++i)
        if (frame[i].type == DrawOp::Type::Sprite) textures_.heldInLayer(frame[i].sprite);
    // The layer covers the whole output, bars included: nothing is cleared under it.
    SDL_RenderSetClipRect(renderer_, nullptr);
    layer_.copy();
    return use.held;
}

void SdlRenderer::drawOps(const DrawList& ops) {
    drawRange(ops.data(), ops.data() + ops.size());
}

void SdlRenderer::drawRange(const DrawOp* first, const DrawOp* last) {
    // Nothing spills into the bars beside the screen.
    SDL_Rect clip{static_cast<int>(std::lround(fit_.offsetX)),
                  static_cast<int>(std::lround(fit_.offsetY)),
                  static_cast<int>(std::lround(kScreenWidth * fit_.scale)),
                  static_cast<int>(std::lround(kScreenHeight * fit_.scale))};
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const DrawOp* at = first; at != last; ++at) {
        const DrawOp& op = *at;
        switch (op.type) {
            case DrawOp::Type::Sprite:
                sprite(op);
                break;
            case DrawOp::Type::Text:
                text(op);
                break;
            case DrawOp::Type::Circle:
                circle(op);
                break;
            case DrawOp::Type::Rect:
                rect(op);
                break;
        }
    }
}

void SdlRenderer::sprite(const DrawOp& op) {
    if (op.sprite < 0 || op.sprite >= sprites().count() || op.alpha <= 0) return;
    if (op.xscale == 0 || op.yscale == 0) return;
    const SpriteInfo& info = sprites().info(op.sprite);
    const auto& tex = textures_.get(op.sprite);
    const int frame = spriteCell(op, info.frames);

    const double sx = std::abs(op.xscale), sy = std::abs(op.yscale);
    const bool flipX = op.xscale < 0, flipY = op.yscale < 0;
    // The origin stays at the position when the sprite is mirrored.
    const double pivotX = (flipX ? info.width - info.originX : info.originX) * sx * fit_.scale;
    const double pivotY = (flipY ? info.height - info.originY : info.originY) * sy * fit_.scale;
    const SDL_FPoint at = toOutput(op.x, op.y);
    SDL_FRect dst{static_cast<float>(at.x - pivotX), static_cast<float>(at.y - pivotY),
                  static_cast<float>(info.width * sx * fit_.scale),
                  static_cast<float>(info.height * sy * fit_.scale)};
    SDL_FPoint center{static_cast<float>(pivotX), static_cast<float>(pivotY)};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // The game's angles turn counter-clockwise; SDL's turn clockwise.
    const double angle = -op.angle;

    std::uint32_t tint = op.color.rgb;
    SDL_Texture* texture = tex.texture;
    SDL_Rect src{frame * tex.cellWidth, 0, tex.cellWidth, tex.cellHeight};
    double alpha = op.alpha;
    if (!texture) {
        texture = textures_.blank();
        if (!texture) return;
        std::uint32_t box = boxColor(info.name);
        tint = (((box >> 16 & 255) * (tint >> 16 & 255) / 255) << 16) |
               (((box >> 8 & 255) * (tint >> 8 & 255) / 255) << 8) |
               ((box & 255) * (tint & 255) / 255);
        alpha *= 0.85;
        src = {0, 0, 4, 4};
    } else if (static_cast<size_t>(frame) < tex.drawn.size()) {
        // Only the part of the frame with pixels is copied, where that samples the art alike:
        // unturned (a turned copy's edges would move by rounding), and on SDL's software
        // renderer also unscaled, unmirrored and right of the edge.
        const SDL_Rect& part = tex.drawn[static_cast<size_t>(frame)];
        if (part.w == 0) return;
        const bool alike = angle == 0 && (!software_ || (flip == 0 && dst.x >= 0 && dst.y >= 0 &&
                                                         static_cast<int>(dst.w) == src.w &&
                                                         static_cast<int>(dst.h) == src.h));
        if (alike) narrowCopy(part, flipX, flipY, src, dst, center);
    }
    // On the GPU renderers, art that covers every pixel it is drawn on, unturned and unfaded,
    // replaces what is under it: the same pixels for less work (the backgrounds fill the
    // screen). SDL's software renderer blends through its fastest blitter and copies unblended
    // through a slower one, so there everything blends.
    const bool covers =
        !software_ && tex.texture && tex.opaque && alphaByte(alpha) == 255 && angle == 0;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, channel(tint, 16), channel(tint, 8), channel(tint, 0));
    SDL_SetTextureAlphaMod(texture, alphaByte(alpha));
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::text(const DrawOp& op) {
    if (op.font == kSpriteFontName) {
        spriteText(op);
        return;
    }
    const SDL_FPoint at = toOutput(op.x, op.y);
    text_.draw(op.font, op.text, at.x, at.y, op.halign, op.color, op.alpha,
               op.outlined ? &op.outline : nullptr);
}

void SdlRenderer::spriteText(const DrawOp& op) {
    if (glyphSheet_ == kNoSprite) buildSpriteFont(spriteId(kGlyphSheetName), 33, 2);
    const Color* outline = op.outlined ? &op.outline : nullptr;
    const SpriteTextures::Entry* sheetEntry =
        glyphSheet_ == kNoSprite ? nullptr : &textures_.get(glyphSheet_);
    if (!sheetEntry || !sheetEntry->texture || sheetEntry->spans.empty()) {
        const SDL_FPoint at = toOutput(op.x, op.y);
        text_.draw(kSpriteFontStandIn, op.text, at.x, at.y, op.halign, op.color, op.alpha, outline);
        return;
    }
    const auto& sheet = *sheetEntry;
    const SpriteInfo& info = sprites().info(glyphSheet_);
    SpriteFontLayout layout =
        layoutSpriteText(op.text, sheet.spans, firstChar_, spacing_, info.width / 3.0);
    double left = op.x;
    if (op.halign == HAlign::Center) left -= layout.width / 2;
    if (op.halign == HAlign::Right) left -= layout.width;
    SDL_SetTextureAlphaMod(sheet.texture, alphaByte(op.alpha));
    auto glyphs = [&](Color c, float dx, float dy) {
        SDL_SetTextureColorMod(sheet.texture, channel(c.rgb, 16), channel(c.rgb, 8),
                               channel(c.rgb, 0));
        for (const PlacedGlyph& g : layout.glyphs) {
            SDL_Rect src{g.frame * sheet.cellWidth, 0, sheet.cellWidth, sheet.cellHeight};
            SDL_FPoint at = toOutput(left + g.x, op.y);
            SDL_FRect dst{at.x + dx, at.y + dy, static_cast<float>(info.width * fit_.scale),
                          static_cast<float>(info.height * fit_.scale)};
            SDL_RenderCopyF(renderer_, sheet.texture, &src, &dst);
        }
    };
    if (outline)
        for (const OutlineStep& o : outlineSteps(fit_.scale))
            glyphs(*outline, static_cast<float>(o.dx), static_cast<float>(o.dy));
    glyphs(op.color, 0, 0);
}

void SdlRenderer::circle(const DrawOp& op) {
    if (op.radius <= 0 || op.alpha <= 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(op.color.rgb, 16), channel(op.color.rgb, 8),
                           channel(op.color.rgb, 0), alphaByte(op.alpha));
    const SDL_FPoint c = toOutput(op.x, op.y);
    const double r = op.radius * fit_.scale;
    const int segments = std::clamp(static_cast<int>(r / 2), 24, 180);
    // A line one logical pixel wide, however large the window.
    const int rings = std::max(1, static_cast<int>(std::lround(fit_.scale)));
    std::vector<SDL_FPoint> points(static_cast<size_t>(segments) + 1);
    for (int ring = 0; ring < rings; ++ring) {
        const double rr = r - ring;
        if (rr <= 0) break;
        for (int i = 0; i <= segments; ++i) {
            const double a = 2 * M_PI * i / segments;
            points[static_cast<size_t>(i)] = {static_cast<float>(c.x + rr * std::cos(a)),
                                              static_cast<float>(c.y + rr * std::sin(a))};
        }
        SDL_RenderDrawLinesF(renderer_, points.data(), segments + 1);
    }
}

void SdlRenderer::rect(const DrawOp& op) {
    if (op.alpha <= 0) return;
    const Uint8 red = channel(op.color.rgb, 16), green = channel(op.color.rgb, 8),
                blue = channel(op.color.rgb, 0), alpha = alphaByte(op.alpha);
    // Both corners are pixels of the rectangle.
    const double x1 = std::min(op.x, op.x2), x2 = std::max(op.x, op.x2) + 1;
    const double y1 = std::min(op.y, op.y2), y2 = std::max(op.y, op.y2) + 1;
    const SDL_FPoint a = toOutput(x1, y1), b = toOutput(x2, y2);
    const SDL_FRect r{a.x, a.y, b.x - a.x, b.y - a.y};
    // On the GPU renderers a rectangle is the white texture tinted, the same pixels through
    // the sprites' own program: a program of its own would be one more for the driver to build
    // (on a CPU rasteriser, compiled at every start) before the first frame with a panel in it.
    // SDL's software renderer fills faster than it copies.
    SDL_Texture* white = software_ ? nullptr : textures_.blank();
    if (!white) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, red, green, blue, alpha);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(white, red, green, blue);
    SDL_SetTextureAlphaMod(white, alpha);
    SDL_RenderCopyF(renderer_, white, nullptr, &r);
}

bool SdlRenderer::screenshot(const std::string& file, int& colours) {
    colours = 0;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                                   s->pitch) == 0;
    if (ok) {
        std::unordered_set<std::uint32_t> seen;
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const char*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) seen.insert(row[x] & 0xffffff);
        }
        colours = static_cast<int>(seen.size());
        const bool png = file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
        ok = (png ? IMG_SavePNG(s, file.c_str()) : SDL_SaveBMP(s, file.c_str())) == 0;
    }
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace tr::sdl
