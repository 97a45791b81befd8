#include "runtime/sdl/svg_rasterizer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "runtime/io/file_io.h"

namespace tr::sdl {

namespace {

// Surfaces done and not yet taken may hold this much before the workers wait: enough that the
// main thread always finds work done, little beside the textures themselves.
constexpr size_t kMaxHeldBytes = size_t(24) << 20;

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

}  // namespace

SvgRasterizer::SvgRasterizer(std::vector<Job> jobs, unsigned threads, RasterCache cache)
    : jobs_(std::move(jobs)), cache_(std::move(cache)), order_(jobs_.size()), slots_(jobs_.size()) {
    std::iota(order_.begin(), order_.end(), size_t(0));
    std::stable_sort(order_.begin(), order_.end(),
                     [&](size_t a, size_t b) { return bytesOf(jobs_[a]) > bytesOf(jobs_[b]); });
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

SvgRasterizer::~SvgRasterizer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    room_.notify_all();
    for (auto& w : workers_) w.join();
    for (Slot& s : slots_)
        if (s.state == State::Done && s.result.surface) SDL_FreeSurface(s.result.surface);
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
    r.surface = cache.read(hash, job.width, job.height, r.opaque);
    if (r.surface) return r;
    SDL_RWops* bytes = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    r.surface = bytes ? IMG_LoadSizedSVG_RW(bytes, job.width, job.height) : nullptr;
    if (bytes) SDL_RWclose(bytes);
    if (!r.surface) {
        r.error = IMG_GetError();
        return r;
    }
    r.opaque = fullyOpaque(r.surface);
    cache.write(hash, job.width, job.height, r.surface, r.opaque);
    return r;
}

void SvgRasterizer::work() {
    while (!stop_) {
        const size_t n = next_++;
        if (n >= order_.size()) return;
        const size_t i = order_[n];
        {
            std::unique_lock lock(mutex_);
            // Wait while enough is done and untaken; a job the main thread took meanwhile is
            // skipped at once.
            room_.wait(lock, [&] {
                return stop_ || slots_[i].state != State::Waiting || heldBytes_ == 0 ||
                       heldBytes_ + bytesOf(jobs_[i]) <= kMaxHeldBytes;
            });
            if (stop_) return;
            if (slots_[i].state != State::Waiting) continue;
            slots_[i].state = State::Working;
        }
        Result r = rasterize(jobs_[i], cache_);
        {
            std::lock_guard lock(mutex_);
            if (r.surface) heldBytes_ += size_t(r.surface->h) * size_t(r.surface->pitch);
            slots_[i].result = std::move(r);
            slots_[i].state = State::Done;
        }
        done_.notify_all();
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
    if (r.surface) heldBytes_ -= size_t(r.surface->h) * size_t(r.surface->pitch);
    lock.unlock();
    room_.notify_all();
    return r;
}

}  // namespace tr::sdl
