#pragma once
// Rasterizes SVG files on worker threads, so start-up and a change of pixel scale do not wait
// for every sprite one after another. The workers put each raster in the cache and hand over
// only the word that it is there (or, where it could not be written, the packed raster, a small
// fraction of its pixels); textures are made on the main thread. The largest files go first (the
// backgrounds take longest, and the small ones fill in around them), and only a few screens'
// worth of full-size pixels are drawn at once, so the workers' peak stays bounded on any screen.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/sdl/raster_cache.h"

namespace tr::sdl {

class SvgRasterizer {
  public:
    struct Job {
        std::string path;  // empty: nothing to rasterize
        int width = 0, height = 0;
        bool operator==(const Job&) const = default;
    };
    struct Result {
        PackedRaster raster;        // empty: nothing or unreadable
        bool cached = false;        // the raster is in the cache too, to be read again from there
        std::uint64_t artHash = 0;  // the SVG's, which names its cache entries
        std::string error;          // why it could not be read
    };
    // Starts rasterizing every job on `threads` workers, the largest first, reading and
    // writing `cache`.
    SvgRasterizer(std::vector<Job> jobs, unsigned threads, RasterCache cache);
    // Stops the workers (each finishes the file it is on) and hands their free memory back.
    ~SvgRasterizer();
    SvgRasterizer(const SvgRasterizer&) = delete;
    SvgRasterizer& operator=(const SvgRasterizer&) = delete;

    const std::vector<Job>& jobs() const { return jobs_; }
    // Job i's result: from a worker, without the raster where the cache holds it. A job no
    // worker has started yet is rasterized on the calling thread, and comes with its raster;
    // one a worker is on is waited for. Each job is taken once; after that its result is empty.
    Result take(size_t i);
    // Whether job i is done and waits to be taken.
    bool ready(size_t i);

    // Rasterizes one job on the calling thread (or reads it from the cache).
    static Result rasterize(const Job& job, const RasterCache& cache);

  private:
    enum class State { Waiting, Working, Done, Taken };
    struct Slot {
        State state = State::Waiting;
        Result result;
    };
    void work();

    std::vector<Job> jobs_;
    const RasterCache cache_;
    std::vector<size_t> order_;  // job indices, largest first
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::condition_variable room_;
    size_t drawingBytes_ = 0;  // full-size pixels of the rasters the workers are drawing
    std::atomic<size_t> next_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
};

}  // namespace tr::sdl
