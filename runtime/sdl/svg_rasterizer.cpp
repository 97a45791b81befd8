#include "runtime/sdl/svg_rasterizer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "runtime/io/file_io.h"

namespace tr::sdl {

namespace {

// The workers together draw at most this many bytes of full-size pixels at once (one raster
// larger than this is drawn alone): every background at once up to about full HD, where they
// are done before the first screen's textures are made (drawn two at a time, they overlap
// those textures and end later, for a higher peak and a later first frame); fewer on larger
// screens.
constexpr size_t kMaxDrawingBytes = size_t(64) << 20;

size_t bytesOf(const SvgRasterizer::Job& job) {
    return size_t(std::max(0, job.width)) * size_t(std::max(0, job.height)) * 4;
}

// True when every pixel's alpha is 255.
bool fullyOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (s->format->BytesPerPixel != 4) return false;
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          std::ptrdiff_t(y) * s->pitch);
        Uint32 all = mask;
        for (int x = 0; x < s->w; ++x) all &= row[x];
        if (all != mask) return false;
    }
    return true;
}

#ifdef __GLIBC__
// Blocks from this size on are mapped on their own while the workers run.
constexpr int kMapThreshold = 128 * 1024;
#endif

}  // namespace

SvgRasterizer::SvgRasterizer(std::vector<Job> jobs, unsigned threads, RasterCache cache)
    : jobs_(std::move(jobs)), cache_(std::move(cache)), order_(jobs_.size()), slots_(jobs_.size()) {
    std::iota(order_.begin(), order_.end(), size_t(0));
    std::stable_sort(order_.begin(), order_.end(),
                     [&](size_t a, size_t b) { return bytesOf(jobs_[a]) > bytesOf(jobs_[b]); });
#ifdef __GLIBC__
    // Rasters are large, short-lived and made on several threads. After the first large free
    // glibc raises its mapping threshold, and from then on keeps freed rasters in each worker's
    // own arena, resident for the rest of the run (tens of megabytes at full screen). Fixing
    // the threshold maps and unmaps every large block on its own. The same adjustment has
    // raised the size up to which an arena keeps its free top (to twice the largest mapped
    // block freed so far, megabytes by now), and malloc_trim does not shrink a thread's
    // arena from its top: with that size fixed too, each worker's arena gives back the few
    // hundred kilobytes its last pictures left there instead of keeping them all run long.
    if (threads > 0) {
        mallopt(M_MMAP_THRESHOLD, kMapThreshold);
        mallopt(M_TRIM_THRESHOLD, 2 * kMapThreshold);
    }
#endif
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

SvgRasterizer::~SvgRasterizer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    room_.notify_all();
    for (auto& w : workers_) w.join();
#ifdef __GLIBC__
    // Each worker had an arena of its own; the pages its small blocks left free go back.
    if (!workers_.empty()) malloc_trim(0);
#endif
}

SvgRasterizer::Result SvgRasterizer::rasterize(const Job& job, const RasterCache& cache) {
    Result r;
    if (job.path.empty()) return r;
    std::string svg;
    if (!readWholeFile(job.path, svg)) {
        r.error = "cannot read the file";
        return r;
    }
    const std::uint64_t hash = RasterCache::hashOf(svg);
    r.artHash = hash;
    r.raster = cache.read(hash, job.width, job.height);
    r.cached = !r.raster.empty();
    if (r.cached) return r;
    SDL_RWops* bytes = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = bytes ? IMG_LoadSizedSVG_RW(bytes, job.width, job.height) : nullptr;
    if (bytes) SDL_RWclose(bytes);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = rgba;
    }
    if (!surface) {
        r.error = IMG_GetError();
        return r;
    }
    r.raster = PackedRaster::pack(surface, fullyOpaque(surface));
    SDL_FreeSurface(surface);
    if (r.raster.empty()) {
        r.error = "out of memory";
        return r;
    }
    r.cached = cache.write(hash, job.width, job.height, r.raster);
    return r;
}

void SvgRasterizer::work() {
    while (!stop_) {
        const size_t n = next_++;
        if (n >= order_.size()) return;
        const size_t i = order_[n];
        {
            std::unique_lock lock(mutex_);
            // Wait while the others draw enough; a job the main thread took meanwhile is
            // skipped at once.
            room_.wait(lock, [&] {
                return stop_ || slots_[i].state != State::Waiting || drawingBytes_ == 0 ||
                       drawingBytes_ + bytesOf(jobs_[i]) <= kMaxDrawingBytes;
            });
            if (stop_) return;
            if (slots_[i].state != State::Waiting) continue;
            slots_[i].state = State::Working;
            drawingBytes_ += bytesOf(jobs_[i]);
        }
        Result r = rasterize(jobs_[i], cache_);
        // What the cache holds is read again from there when it is used, so nothing waits
        // here in memory for art the screens may never show.
        if (r.cached) r.raster = PackedRaster{};
        {
            std::lock_guard lock(mutex_);
            drawingBytes_ -= bytesOf(jobs_[i]);
            slots_[i].result = std::move(r);
            slots_[i].state = State::Done;
        }
        done_.notify_all();
        room_.notify_all();
    }
}

bool SvgRasterizer::ready(size_t i) {
    if (i >= jobs_.size()) return false;
    std::lock_guard lock(mutex_);
    return slots_[i].state == State::Done;
}

SvgRasterizer::Result SvgRasterizer::take(size_t i) {
    if (i >= jobs_.size()) return {};
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[i];
    if (slot.state == State::Taken) return {};
    if (slot.state == State::Waiting) {
        slot.state = State::Taken;
        lock.unlock();
        room_.notify_all();  // a worker waiting for room on this job moves on
        return rasterize(jobs_[i], cache_);
    }
    done_.wait(lock, [&] { return slot.state == State::Done; });
    slot.state = State::Taken;
    Result r = std::move(slot.result);
    slot.result = {};
    return r;
}

}  // namespace tr::sdl
