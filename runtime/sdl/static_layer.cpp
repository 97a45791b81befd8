#include "runtime/sdl/static_layer.h"

#include <cstring>

namespace tr::sdl {

// Without an alpha channel, as the screen has none: Mesa's CPU rasteriser copies it whole a
// little faster than a texture with one.
StaticLayer::StaticLayer(SDL_Renderer* renderer)
    : renderer_(renderer), format_(SDL_PIXELFORMAT_RGB888) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        unsupported_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0;
#if !defined(__EMSCRIPTEN__)
        if ((std::strcmp(info.name, "opengl") == 0 || std::strcmp(info.name, "opengles2") == 0) &&
            SDL_GL_GetCurrentContext())
            flush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
#endif
        // SDL's software renderer blends into the layer through the same blitters as into the
        // window when both have the window's format, so the layer's pixels are the window's.
        if (std::strcmp(info.name, "software") == 0)
            if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
                if (const Uint32 f = SDL_GetWindowPixelFormat(window);
                    f != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(f))
                    format_ = f;
    }
    SDL_AddEventWatch(&StaticLayer::watch, this);
}

StaticLayer::~StaticLayer() {
    SDL_DelEventWatch(&StaticLayer::watch, this);
    release();
}

int StaticLayer::watch(void* self, SDL_Event* event) {
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        static_cast<StaticLayer*>(self)->lost_ = true;
    return 0;
}

void StaticLayer::release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    width_ = height_ = 0;
}

SDL_Texture* StaticLayer::target(int width, int height, bool& fresh) {
    unusedFrames_ = 0;
    fresh = lost_.exchange(false);
    if (unsupported_ || width <= 0 || height <= 0) return nullptr;
    if (texture_ && width == width_ && height == height_) return texture_;
    release();
    texture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture_ && format_ != SDL_PIXELFORMAT_ARGB8888) {
        format_ = SDL_PIXELFORMAT_ARGB8888;  // the format every renderer draws into
        texture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width, height);
    }
    if (!texture_) {
        unsupported_ = true;
        return nullptr;
    }
    // Copied whole, pixel for pixel, over everything under it.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    width_ = width;
    height_ = height;
    fresh = true;
    return texture_;
}

void StaticLayer::copy() {
    if (!texture_) return;
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    if (!flush_) return;
    // SDL holds its drawing until the present; the GL's flush starts the rasteriser.
    SDL_RenderFlush(renderer_);
    flush_();
}

void StaticLayer::unused() {
    if (texture_ && ++unusedFrames_ > kKeepUnusedFrames) release();
}

}  // namespace tr::sdl
