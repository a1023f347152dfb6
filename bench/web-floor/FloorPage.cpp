// The web page's floor (bench/web-page.mjs): a bare SDL program of ours, built with the
// game's toolchain and flags and served the same way, that starts SDL as the game's page
// does (the software renderer into the page's canvas), clears and presents one frame of
// the size the page names, and tells the page. Whatever the game's page takes beyond this
// page is the game's own.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

EM_JS(void, TellPageFramePainted, (), {
    if (Module.onFramePainted) Module.onFramePainted();
});

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc < 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "floor: the page gave no screen size as WxH\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("Pastelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 255, 246, 229, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    TellPageFramePainted();
    return 0;
}
