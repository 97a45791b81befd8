#pragma once
// The pixels of the layer a LayerPlan keeps: a texture the size of the output that the held
// operations are drawn into, copied to the screen whole each frame. Its pixels are lost when
// SDL resets the render targets or the device, which it watches for.
#include <SDL.h>

#include <atomic>

namespace tr::sdl {

class StaticLayer {
  public:
    explicit StaticLayer(SDL_Renderer* renderer);
    ~StaticLayer();
    StaticLayer(const StaticLayer&) = delete;
    StaticLayer& operator=(const StaticLayer&) = delete;

    // The texture to draw the layer into, made when missing or of another size; `fresh` is set
    // when its pixels are not the layer's (just made, or lost since the last call). nullptr
    // when the renderer cannot draw into textures: then nothing is layered.
    SDL_Texture* target(int width, int height, bool& fresh);
    // A frame without a layer; after a while the texture's memory is given back.
    void unused();
    // Copies the layer over the whole current target and hands the copy to the GPU driver at
    // once: a CPU rasteriser's threads then fill the screen while the rest of the frame is
    // still being issued, rather than all of it waiting for the present.
    void copy();

  private:
    static constexpr int kKeepUnusedFrames = 120;
    static int watch(void* self, SDL_Event* event);
    void release();

    SDL_Renderer* renderer_;
    // The GL's glFlush on SDL's GL renderers, else nullptr.
    void (*flush_)() = nullptr;
    Uint32 format_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    int unusedFrames_ = 0;
    bool unsupported_ = false;
    // Set by SDL's event watch, which may run on another thread.
    std::atomic<bool> lost_{false};
};

}  // namespace tr::sdl
