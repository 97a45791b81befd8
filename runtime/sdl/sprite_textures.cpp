#include "runtime/sdl/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "runtime/types.h"

namespace tr::sdl {

namespace {

// The largest texture a desktop renderer takes (SDL's software renderer tells none): a run
// started before the renderer plans with it, and one planned otherwise once the renderer is
// known starts again.
constexpr int kAssumedMaxTextureSize = 16384;

bool whole(double x) {
    return std::abs(x - std::round(x)) < 1e-9;
}

// The scale one sprite is rasterized at: the sheet's, unless its frames would not come out in
// whole pixels there (then the next whole scale) or its strip would not fit in a texture.
double spriteRasterScale(const SpriteInfo& info, double raster, int maxTextureSize) {
    const int stripWidth = std::max(1, info.frames) * info.width;
    const auto fits = [&](double r) {
        return stripWidth * r <= maxTextureSize && info.height * r <= maxTextureSize;
    };
    while (raster > 1 && !fits(raster)) raster = std::max(1.0, raster - 0.5);
    if (!whole(info.width * raster) || !whole(info.height * raster)) {
        raster = std::ceil(raster);
        while (raster > 1 && !fits(raster)) raster -= 1;
    }
    return raster;
}

SvgRasterizer::Job rasterJob(const std::string& assetDir, const SpriteInfo& info, double raster,
                             int maxTextureSize) {
    SvgRasterizer::Job job;
    std::error_code ec;
    const std::string path = assetDir + "/" + info.file;
    if (info.file.empty() || !std::filesystem::is_regular_file(path, ec)) return job;
    const double r = spriteRasterScale(info, raster, maxTextureSize);
    job.path = path;
    job.width = std::max(1, info.frames) * static_cast<int>(std::lround(info.width * r));
    job.height = static_cast<int>(std::lround(info.height * r));
    return job;
}

std::vector<SvgRasterizer::Job> rasterJobs(const std::string& assetDir, double raster,
                                           int maxTextureSize) {
    std::vector<SvgRasterizer::Job> jobs;
    for (SpriteId id = 0; id < sprites().count(); ++id)
        jobs.push_back(rasterJob(assetDir, sprites().info(id), raster, maxTextureSize));
    return jobs;
}

unsigned rasterWorkers() {
#ifdef __EMSCRIPTEN__
    // The browser build runs without threads: each sprite is rasterized on its first use.
    return 0;
#else
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    return std::min(cores - 1, 8u);
#endif
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::string assetDir,
                               std::unique_ptr<SvgRasterizer> ahead)
    : renderer_(renderer),
      assetDir_(std::move(assetDir)),
      cache_(RasterCache::defaultFolder()),
      ahead_(std::move(ahead)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    if (maxTextureSize_ <= 0) maxTextureSize_ = kAssumedMaxTextureSize;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) rgbaTextures_ = true;
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (white) {
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        blank_ = SDL_CreateTextureFromSurface(renderer_, white);
        SDL_FreeSurface(white);
        SDL_SetTextureBlendMode(blank_, SDL_BLENDMODE_BLEND);
    }
}

SpriteTextures::~SpriteTextures() {
    ahead_.reset();
    rasterizer_.reset();
    dropAll();
    if (blank_) SDL_DestroyTexture(blank_);
}

void SpriteTextures::dropAll() {
    for (Entry& e : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{};
    }
    art_.clear();
    preloaded_ = false;
    missing_ = 0;
}

double SpriteTextures::rasterScaleFor(double pixelScale) {
    // Rasterize at the next half step and let linear filtering bring it down: sharp edges at
    // every window size without a new raster for every pixel of a resize.
    return std::max(1.0, std::ceil(pixelScale * 2 - 0.02) / 2);
}

std::unique_ptr<SvgRasterizer> SpriteTextures::rasterizeAhead(const std::string& assetDir,
                                                              double pixelScale) {
    const unsigned workers = rasterWorkers();
    if (workers == 0) return nullptr;
    return std::make_unique<SvgRasterizer>(
        rasterJobs(assetDir, rasterScaleFor(pixelScale), kAssumedMaxTextureSize), workers,
        RasterCache(RasterCache::defaultFolder()));
}

void SpriteTextures::setPixelScale(double scale) {
    pixelScale_ = scale;
    const double raster = rasterScaleFor(scale);
    if (raster == rasterScale_) return;
    rasterScale_ = raster;
    dropAll();
    startRasterizing();
}

void SpriteTextures::startRasterizing() {
    rasterizer_.reset();  // an unfinished run at the old scale stops first
    std::vector<SvgRasterizer::Job> jobs = rasterJobs(assetDir_, rasterScale_, maxTextureSize_);
    rasterJobs_ = jobs.size();
    const unsigned workers = rasterWorkers();
    threaded_ = workers > 0;
    if (ahead_ && ahead_->jobs() == jobs) {
        rasterizer_ = std::move(ahead_);
        return;
    }
    ahead_.reset();
    rasterizer_ = std::make_unique<SvgRasterizer>(std::move(jobs), workers, cache_);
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
    const size_t count = static_cast<size_t>(sprites().count());
    if (entries_.size() < count) entries_.resize(count);
    if (art_.size() < count) art_.resize(count);
    Entry& e = entries_[static_cast<size_t>(id)];
    art_[static_cast<size_t>(id)].lastDrawn = frame_;
    if (!e.loaded) load(id, e);
    return e;
}

namespace {

// Art covering a third of the screen or more (the backgrounds, the big panels) is dropped when
// its screen is gone: each of them is a large texture, and a screen draws only a few.
bool screenSized(const SpriteInfo& info) {
    return std::int64_t(std::max(1, info.frames)) * info.width * info.height * 3 >=
           std::int64_t(kScreenWidth) * kScreenHeight;
}

// Frames a screen-sized texture stays after it was last drawn: a screen that comes straight
// back (a dialog closed, a quick return) finds its art still there.
constexpr std::uint64_t kDropAfterFrames = 120;

}  // namespace

void SpriteTextures::heldInLayer(SpriteId id) {
    const size_t i = static_cast<size_t>(id);
    if (id < 0 || i >= art_.size() || i >= entries_.size()) return;
    Art& art = art_[i];
    if (art.keptForLayer || !canLetGo(i)) {
        art.lastDrawn = frame_;
        return;
    }
    letGo(i);
    art.letGoForLayer = true;
}

bool SpriteTextures::canLetGo(size_t id) const {
    const Art& art = art_[id];
    return entries_[id].texture && (art.cached || !art.raster.empty()) &&
           screenSized(sprites().info(static_cast<SpriteId>(id)));
}

void SpriteTextures::letGo(size_t id) {
    SDL_DestroyTexture(entries_[id].texture);
    entries_[id] = Entry{};
}

size_t SpriteTextures::textureBytes() const {
    size_t bytes = 0;
    for (const Entry& e : entries_) {
        int w = 0, h = 0;
        if (e.texture && SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h) == 0)
            bytes += size_t(w) * size_t(h) * 4;
    }
    return bytes;
}

void SpriteTextures::dropUnseen() {
    for (size_t id = 0; id < entries_.size() && id < art_.size(); ++id)
        if (frame_ - art_[id].lastDrawn > kDropAfterFrames && canLetGo(id)) letGo(id);
}

bool SpriteTextures::preload(double budgetMs) {
    ++frame_;
    dropUnseen();
    if (preloaded_) return false;
    const Uint64 start = SDL_GetPerformanceCounter();
    const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    const size_t count = static_cast<size_t>(sprites().count());
    if (entries_.size() < count) entries_.resize(count);
    if (art_.size() < count) art_.resize(count);
    bool left = false;
    for (size_t id = 0; id < count; ++id) {
        if (art_[id].state != Art::State::Pending) continue;
        // With workers, only what they have finished is taken: the frame never waits for a
        // raster of its own here.
        const bool fromWorker =
            threaded_ && rasterizer_ && id < rasterJobs_ && !rasterizer_->jobs()[id].path.empty();
        if (fromWorker && !rasterizer_->ready(id)) {
            left = true;
            continue;
        }
        collect(static_cast<SpriteId>(id), art_[id], false);
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) / perMs > budgetMs) {
            left = true;
            break;
        }
    }
    if (left) return true;
    preloaded_ = true;
    // Every raster is at hand: the workers end.
    rasterizer_.reset();
    if (missing_ > 0 && !reportedMissing_) {
        reportedMissing_ = true;
        std::fprintf(stderr,
                     "turret-road: %d of %zu sprites have no art yet (the first is %s); they are "
                     "drawn as boxes\n",
                     missing_, count, firstMissing_.c_str());
    }
    return false;
}

void SpriteTextures::collect(SpriteId id, Art& art, bool hold) {
    const SpriteInfo& info = sprites().info(id);
    SvgRasterizer::Result raster;
    if (rasterizer_ && static_cast<size_t>(id) < rasterJobs_)
        raster = rasterizer_->take(static_cast<size_t>(id));
    // Sprites added to the manifest after the start (tests, benches) are rasterized here and
    // now.
    if (raster.raster.empty() && !raster.cached && raster.error.empty())
        raster = SvgRasterizer::rasterize(
            rasterJob(assetDir_, info, std::max(1.0, rasterScale_), maxTextureSize_), cache_);
    if (raster.raster.empty() && !raster.cached) {
        if (!raster.error.empty())
            std::fprintf(stderr, "turret-road: cannot read %s: %s; drawing a box\n",
                         info.file.c_str(), raster.error.c_str());
        if (missing_++ == 0) firstMissing_ = info.name;
        art.state = Art::State::Missing;
        return;
    }
    art.state = Art::State::Ready;
    art.cached = raster.cached;
    art.artHash = raster.artHash;
    if (hold || !art.cached) art.raster = std::move(raster.raster);
}

void SpriteTextures::measureGlyphsIn(SDL_Surface* surface, const SpriteInfo& info, Entry& e) {
    // Unpacked rasters are RGBA32: each pixel's fourth byte is its alpha.
    std::vector<std::uint8_t> alpha(static_cast<size_t>(surface->w) * size_t(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            alpha[size_t(y) * size_t(surface->w) + size_t(x)] = row[x * 4 + 3];
    }
    e.spans = measureGlyphs(alpha, surface->w, surface->h, std::max(1, info.frames));
    const double toLogical = static_cast<double>(info.width) / e.cellWidth;
    for (GlyphSpan& g : e.spans) g = {g.left * toLogical, g.width * toLogical};
}

void SpriteTextures::load(SpriteId id, Entry& e) {
    e.loaded = true;
    const SpriteInfo& info = sprites().info(id);
    Art& art = art_[static_cast<size_t>(id)];
    if (art.state == Art::State::Pending) collect(id, art, true);
    if (art.state == Art::State::Missing) return;
    if (art.letGoForLayer) art.keptForLayer = true;
    // A raster let go (it is in the cache, or it was a glyph sheet's, now loaded again to be
    // measured) is read again.
    if (art.raster.empty()) {
        const SvgRasterizer::Job job =
            rasterJob(assetDir_, info, std::max(1.0, rasterScale_), maxTextureSize_);
        if (art.cached) art.raster = cache_.read(art.artHash, job.width, job.height);
        // Gone from the cache meanwhile: drawn again.
        if (art.raster.empty()) {
            SvgRasterizer::Result again = SvgRasterizer::rasterize(job, cache_);
            art.raster = std::move(again.raster);
            art.cached = again.cached;
            art.artHash = again.artHash;
        }
    }
    const PackedRaster& raster = art.raster;
    if (raster.empty()) return;
    e.cellWidth = raster.width() / std::max(1, info.frames);
    e.cellHeight = raster.height();
    e.opaque = raster.opaque();
    const bool glyphs = static_cast<size_t>(id) < glyphSheets_.size() && glyphSheets_[size_t(id)];
    DrawnBounds drawn(e.cellWidth, e.cellHeight, std::max(1, info.frames));
    if (glyphs || !rgbaTextures_) {
        SDL_Surface* surface = raster.unpack();
        if (!surface) return;
        if (glyphs) measureGlyphsIn(surface, info, e);
        if (!e.opaque) drawn.addSurface(surface);
        e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    } else {
        // Straight from the packed bytes, a band at a time: the art is never held twice over,
        // as pixels and as a texture (a background at full screen is nine megabytes).
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      raster.width(), raster.height());
        if (e.texture)
            raster.unpackBands([&](int firstRow, int rows, const std::uint32_t* pixels) {
                const SDL_Rect band{0, firstRow, raster.width(), rows};
                SDL_UpdateTexture(e.texture, &band, pixels, raster.width() * 4);
                if (!e.opaque) drawn.addRows(firstRow, rows, pixels, raster.width());
            });
    }
    // Two pixels beyond the last with any colour, which filtering still reaches.
    if (!e.opaque) e.drawn = drawn.cells(2);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    // Only screen-sized art is made again later, and from the cache where it is there.
    if (art.cached || !screenSized(info)) art.raster = PackedRaster{};
}

}  // namespace tr::sdl
