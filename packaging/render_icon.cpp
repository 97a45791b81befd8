// Rasterizes the icon's SVG into square PNGs with the loader the game draws its art with
// (SDL2_image's):
//   render_icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: render_icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]\n");
        return 2;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "render_icon: bad size '%s'\n", argv[i]);
            return 2;
        }
        SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
        if (file) SDL_RWclose(file);
        if (!icon) {
            std::fprintf(stderr, "render_icon: %s: %s\n", argv[1], SDL_GetError());
            return 1;
        }
        const bool saved = IMG_SavePNG(icon, argv[i + 1]) == 0;
        SDL_FreeSurface(icon);
        if (!saved) {
            std::fprintf(stderr, "render_icon: %s: %s\n", argv[i + 1], IMG_GetError());
            return 1;
        }
    }
    return 0;
}
