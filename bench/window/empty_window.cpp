// The floor under the game's own memory: an SDL window with the renderer the game would get
// (vsync off), cleared and shown for a few frames, and nothing else. Run under
// /usr/bin/time -v, its peak resident memory is what the game's art and sound add to.
//
//   turret_empty_window [WIDTHxHEIGHT] [--software]
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    int width = 800, height = 480;
    bool software = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--software") == 0)
            software = true;
        else if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::fprintf(stderr, "usage: turret_empty_window [WIDTHxHEIGHT] [--software]\n");
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "turret_empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1,
                                    software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)
               : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "turret_empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    for (int frame = 0; frame < 30; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    std::printf("turret_empty_window: %dx%d, %s renderer\n", width, height, info.name);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
