/*
 * Copies a clipped rectangle between surfaces by pointer arithmetic on each one's pitch, taking no
 * lock.
 */
#include "engine/sdl/pictures/SurfaceRows.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace eng::sdl {

bool CopyRows(const SDL_Surface* from, SDL_Surface* to, int top, int rows, int fromLeft, int fromTop) {
    int bytesPerPixel = to->format->BytesPerPixel;
    if (from->format->BytesPerPixel != bytesPerPixel || top < 0 || fromLeft < 0 || fromTop < 0) return false;
    // Clamped before the cast: 100 columns from column 120 give -20, which as size_t would be
    // huge.
    size_t rowBytes = size_t(std::max(std::min(from->w - fromLeft, to->w), 0)) * size_t(bytesPerPixel);
    // May be zero or negative; then no row is copied, yet the result is true.
    int count = std::min({rows, from->h - fromTop, to->h - top});
    for (int y = 0; y < count; ++y)
        std::memcpy(static_cast<char*>(to->pixels) + size_t(top + y) * size_t(to->pitch),
            static_cast<const char*>(from->pixels) + size_t(fromTop + y) * size_t(from->pitch) +
                size_t(fromLeft) * size_t(bytesPerPixel),
            rowBytes);
    return true;
}

}  // namespace eng::sdl
