/* Rasterizes SVG files with SDL2_image (the game's own loader) and writes PNGs, so the art
   is checked with the rasterizer that shows it. Build: see contact_sheet.sh. */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        fprintf(stderr, "usage: svg_to_png IN.svg OUT.png [IN OUT ...]\n");
        return 2;
    }
    int failed = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        SDL_Surface* s = IMG_Load(argv[i]);
        if (!s) {
            fprintf(stderr, "%s: %s\n", argv[i], IMG_GetError());
            failed = 1;
            continue;
        }
        printf("%s %d %d\n", argv[i], s->w, s->h);
        if (IMG_SavePNG(s, argv[i + 1]) != 0) failed = 1;
        SDL_FreeSurface(s);
    }
    return failed;
}
