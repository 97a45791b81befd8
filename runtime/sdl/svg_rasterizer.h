#pragma once
// Rasterizes SVG files into surfaces on worker threads, so start-up and a change of pixel scale
// do not wait for every sprite one after another. Only surfaces are made off the main thread;
// textures are made from them on it.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tr::sdl {

class SvgRasterizer {
  public:
    struct Job {
        std::string path;  // empty: nothing to rasterize
        int width = 0, height = 0;
    };
    // Starts rasterizing every job in order on `threads` workers.
    SvgRasterizer(std::vector<Job> jobs, unsigned threads);
    // Stops the workers (each finishes the file it is on) and frees what nobody took.
    ~SvgRasterizer();
    SvgRasterizer(const SvgRasterizer&) = delete;
    SvgRasterizer& operator=(const SvgRasterizer&) = delete;

    // Job i's surface (the caller owns it), or nullptr if it could not be read; `error` says
    // why. A job no worker has started yet is rasterized on the calling thread; one a worker
    // is on is waited for. Each job is taken once.
    SDL_Surface* take(size_t i, std::string& error);

    // Rasterizes one job on the calling thread.
    static SDL_Surface* rasterize(const Job& job, std::string& error);

  private:
    enum class State { Waiting, Working, Done, Taken };
    struct Slot {
        State state = State::Waiting;
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    void work();

    std::vector<Job> jobs_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::atomic<size_t> next_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
};

}  // namespace tr::sdl
