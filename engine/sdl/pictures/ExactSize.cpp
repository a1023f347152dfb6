#include "engine/sdl/pictures/ExactSize.h"

#include <SDL.h>

namespace eng::sdl {

SDL_Surface* ExactSize(SDL_Surface* surface, int width, int height) {
    // The SVG reader keeps a picture's proportions where its root tag cannot be rewritten
    // to fill the drawn size (SvgBands), and may round a row or column off. A picture fills
    // its rectangle, and a texture of exactly the drawn size is copied to the screen
    // without scaling, which is several times cheaper on every frame that paints it.
    if (!surface || (surface->w == width && surface->h == height)) return surface;
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, surface->format->format);
    // Both surfaces are this thread's own, so locking them for the stretch is safe.
    if (!exact || SDL_SoftStretchLinear(surface, nullptr, exact, nullptr) != 0) {
        if (exact) SDL_FreeSurface(exact);
        return surface;
    }
    SDL_FreeSurface(surface);
    return exact;
}

}  // namespace eng::sdl
