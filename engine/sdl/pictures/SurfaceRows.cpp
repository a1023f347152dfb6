#include "engine/sdl/pictures/SurfaceRows.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng::sdl {

bool CopyRows(const SDL_Surface* from, SDL_Surface* to, int top, int rows, int fromLeft, int fromTop) {
    int bytesPerPixel = to->format->BytesPerPixel;
    if (from->format->BytesPerPixel != bytesPerPixel || top < 0 || fromLeft < 0 || fromTop < 0) return false;
    size_t rowBytes = size_t(std::max(std::min(from->w - fromLeft, to->w), 0)) * size_t(bytesPerPixel);
    int count = std::min({rows, from->h - fromTop, to->h - top});
    for (int y = 0; y < count; ++y)
        std::memcpy(static_cast<char*>(to->pixels) + size_t(top + y) * size_t(to->pitch),
            static_cast<const char*>(from->pixels) + size_t(fromTop + y) * size_t(from->pitch) +
                size_t(fromLeft) * size_t(bytesPerPixel),
            rowBytes);
    return true;
}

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
