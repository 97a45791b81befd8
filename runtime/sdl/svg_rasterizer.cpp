#include "runtime/sdl/svg_rasterizer.h"

#include <SDL_image.h>

namespace tr::sdl {

SvgRasterizer::SvgRasterizer(std::vector<Job> jobs, unsigned threads)
    : jobs_(std::move(jobs)), slots_(jobs_.size()) {
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

SvgRasterizer::~SvgRasterizer() {
    stop_ = true;
    for (auto& w : workers_) w.join();
    for (Slot& s : slots_)
        if (s.state == State::Done && s.surface) SDL_FreeSurface(s.surface);
}

SDL_Surface* SvgRasterizer::rasterize(const Job& job, std::string& error) {
    if (job.path.empty()) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(job.path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(file, job.width, job.height);
    if (!s) error = IMG_GetError();
    SDL_RWclose(file);
    return s;
}

void SvgRasterizer::work() {
    while (!stop_) {
        const size_t i = next_++;
        if (i >= jobs_.size()) return;
        {
            std::lock_guard lock(mutex_);
            if (slots_[i].state != State::Waiting) continue;
            slots_[i].state = State::Working;
        }
        std::string error;
        SDL_Surface* s = rasterize(jobs_[i], error);
        {
            std::lock_guard lock(mutex_);
            slots_[i].surface = s;
            slots_[i].error = std::move(error);
            slots_[i].state = State::Done;
        }
        done_.notify_all();
    }
}

SDL_Surface* SvgRasterizer::take(size_t i, std::string& error) {
    if (i >= jobs_.size()) return nullptr;
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[i];
    if (slot.state == State::Taken) return nullptr;
    if (slot.state == State::Waiting) {
        slot.state = State::Taken;
        lock.unlock();
        return rasterize(jobs_[i], error);
    }
    done_.wait(lock, [&] { return slot.state == State::Done; });
    slot.state = State::Taken;
    error = std::move(slot.error);
    return slot.surface;
}

}  // namespace tr::sdl
