#pragma once
// Seconds since start-up on SDL's high-resolution counter.
#include <SDL.h>

namespace tr::sdl {

class Clock {
  public:
    Clock()
        : start_(SDL_GetPerformanceCounter()), perSecond_(double(SDL_GetPerformanceFrequency())) {}
    double seconds() const { return double(SDL_GetPerformanceCounter() - start_) / perSecond_; }

  private:
    Uint64 start_;
    double perSecond_;
};

}  // namespace tr::sdl
