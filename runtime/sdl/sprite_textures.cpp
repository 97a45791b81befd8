#include "runtime/sdl/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace tr::sdl {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::string assetDir)
    : renderer_(renderer), assetDir_(std::move(assetDir)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    if (maxTextureSize_ <= 0) maxTextureSize_ = 8192;
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (white) {
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        blank_ = SDL_CreateTextureFromSurface(renderer_, white);
        SDL_FreeSurface(white);
        SDL_SetTextureBlendMode(blank_, SDL_BLENDMODE_BLEND);
    }
}

SpriteTextures::~SpriteTextures() {
    rasterizer_.reset();
    dropAll();
    if (blank_) SDL_DestroyTexture(blank_);
}

void SpriteTextures::dropAll() {
    for (Entry& e : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{};
    }
    nextPreload_ = 0;
    missing_ = 0;
}

void SpriteTextures::setPixelScale(double scale) {
    pixelScale_ = scale;
    // Rasterize at the next whole scale and let linear filtering bring it down: sharp edges at
    // every window size without a new raster for every pixel of a resize.
    int raster = std::max(1, static_cast<int>(std::ceil(scale - 0.01)));
    if (raster == rasterScale_) return;
    rasterScale_ = raster;
    dropAll();
    startRasterizing();
}

SvgRasterizer::Job SpriteTextures::jobFor(const SpriteInfo& info) const {
    SvgRasterizer::Job job;
    std::error_code ec;
    const std::string path = assetDir_ + "/" + info.file;
    if (info.file.empty() || !std::filesystem::is_regular_file(path, ec)) return job;
    const int stripWidth = std::max(1, info.frames) * info.width;
    int raster = rasterScale_;
    while (raster > 1 &&
           (stripWidth * raster > maxTextureSize_ || info.height * raster > maxTextureSize_))
        --raster;
    job.path = path;
    job.width = stripWidth * raster;
    job.height = info.height * raster;
    return job;
}

void SpriteTextures::startRasterizing() {
    rasterizer_.reset();  // an unfinished run at the old scale stops first
    std::vector<SvgRasterizer::Job> jobs;
    for (SpriteId id = 0; id < sprites().count(); ++id) jobs.push_back(jobFor(sprites().info(id)));
    rasterJobs_ = jobs.size();
#ifdef __EMSCRIPTEN__
    // The browser build runs without threads: each sprite is rasterized on its first use.
    const unsigned workers = 0;
#else
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const unsigned workers = std::min(cores - 1, 8u);
#endif
    rasterizer_ = std::make_unique<SvgRasterizer>(std::move(jobs), workers);
}

void SpriteTextures::measureGlyphsOf(SpriteId id) {
    if (id < 0) return;
    if (glyphSheets_.size() <= static_cast<size_t>(id)) glyphSheets_.resize(size_t(id) + 1);
    glyphSheets_[static_cast<size_t>(id)] = true;
    if (static_cast<size_t>(id) < entries_.size() && entries_[size_t(id)].loaded) {
        Entry& e = entries_[static_cast<size_t>(id)];
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{};
    }
}

const SpriteTextures::Entry& SpriteTextures::get(SpriteId id) {
    static const Entry none;
    if (id < 0 || id >= sprites().count()) return none;
    if (entries_.size() < static_cast<size_t>(sprites().count()))
        entries_.resize(static_cast<size_t>(sprites().count()));
    Entry& e = entries_[static_cast<size_t>(id)];
    if (!e.loaded) load(id, e);
    return e;
}

bool SpriteTextures::preload(double budgetMs) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    const size_t count = static_cast<size_t>(sprites().count());
    while (nextPreload_ < count) {
        get(static_cast<SpriteId>(nextPreload_++));
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) / perMs > budgetMs) break;
    }
    if (nextPreload_ >= count && missing_ > 0 && !reportedMissing_) {
        reportedMissing_ = true;
        std::fprintf(stderr,
                     "turret-road: %d of %zu sprites have no art yet (the first is %s); they are "
                     "drawn as boxes\n",
                     missing_, count, firstMissing_.c_str());
    }
    return nextPreload_ < count;
}

void SpriteTextures::load(SpriteId id, Entry& e) {
    e.loaded = true;
    const SpriteInfo& info = sprites().info(id);
    std::string error;
    SDL_Surface* surface = nullptr;
    if (rasterizer_ && static_cast<size_t>(id) < rasterJobs_)
        surface = rasterizer_->take(static_cast<size_t>(id), error);
    // Sprites added to the manifest after the start (tests, benches), and glyph sheets loaded
    // again to be measured, are rasterized here and now.
    if (!surface && error.empty()) surface = SvgRasterizer::rasterize(jobFor(info), error);
    if (!surface) {
        if (!error.empty())
            std::fprintf(stderr, "turret-road: cannot read %s: %s; drawing a box\n",
                         info.file.c_str(), error.c_str());
        if (missing_++ == 0) firstMissing_ = info.name;
        return;
    }
    e.cellWidth = surface->w / std::max(1, info.frames);
    e.cellHeight = surface->h;
    const bool glyphs = static_cast<size_t>(id) < glyphSheets_.size() && glyphSheets_[size_t(id)];
    if (glyphs) {
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)) {
            std::vector<std::uint8_t> alpha(static_cast<size_t>(rgba->w) * size_t(rgba->h));
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y) {
                const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x)
                    alpha[size_t(y) * size_t(rgba->w) + size_t(x)] = row[x * 4 + 3];
            }
            SDL_UnlockSurface(rgba);
            e.spans = measureGlyphs(alpha, rgba->w, rgba->h, std::max(1, info.frames));
            const double toLogical = static_cast<double>(info.width) / e.cellWidth;
            for (GlyphSpan& g : e.spans) g = {g.left * toLogical, g.width * toLogical};
            SDL_FreeSurface(rgba);
        }
    }
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
}

}  // namespace tr::sdl
