/*
 * Scans a surface's alpha for the box of pixels that show and for whether the picture is opaque
 * throughout. Layouts that need no scan, or that it does not read, are answered early; otherwise
 * each row is searched from both ends and widens a running box.
 */
#include "engine/sdl/VisibleArea.h"

#include <SDL.h>

#include <algorithm>

namespace eng::sdl {

VisibleArea FindVisibleArea(const SDL_Surface* picture) {
    const SDL_PixelFormat* f = picture->format;
    VisibleArea whole{0, 0, picture->w, picture->h, false};
    // Asked without SDL_GetColorKey, which sets SDL's error on a surface without a key: the
    // error buffer of a thread that is not SDL's own is never freed.
    bool keyed = SDL_HasColorKey(const_cast<SDL_Surface*>(picture)) == SDL_TRUE;
    if (!keyed && f->Amask == 0) return {0, 0, picture->w, picture->h, true};
    if (keyed || f->BytesPerPixel != 4) return whole;
    const Uint32 amask = f->Amask;
    int left = picture->w, right = -1, top = picture->h, bottom = -1;
    bool opaque = true;
    for (int y = 0; y < picture->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + size_t(y) * size_t(picture->pitch));
        int first = 0;
        while (first < picture->w && (row[first] & amask) == 0) ++first;
        if (first == picture->w) {
            opaque = false;
            continue;
        }
        // Needs no lower bound: the search from the left found a pixel with some alpha, so this
        // one stops there at the latest.
        int last = picture->w - 1;
        while ((row[last] & amask) == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
        if (opaque) {
            // The AND keeps the full mask only if each pixel has all alpha bits set: 0xFF and 0x80
            // leave 0x80, so not opaque.
            Uint32 all = amask;
            for (int x = 0; x < picture->w; ++x) all &= row[x];
            opaque = all == amask;
        }
    }
    if (bottom < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1, opaque};
}

}  // namespace eng::sdl
