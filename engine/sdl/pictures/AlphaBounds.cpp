/*
 * Measures what shows in a range of rows and merges such measurements, so that parts of a picture
 * can be scanned apart and joined afterwards. Boxes are in whole-picture coordinates, which lets
 * Joined unite them without knowing where each range began.
 */
#include "engine/sdl/pictures/AlphaBounds.h"

#include <SDL.h>

#include <algorithm>

namespace eng::sdl {

AlphaBounds FindAlphaBounds(const SDL_Surface* picture, int firstRow, int rows) {
    const SDL_PixelFormat* f = picture->format;
    firstRow = std::clamp(firstRow, 0, picture->h);
    // A negative count means down to the last row, and one that reaches too far is cut: in a
    // picture of 50 rows, 20 from row 40 end at 50.
    const int end = rows < 0 ? picture->h : std::min(picture->h, firstRow + rows);
    if (end <= firstRow) return {};
    AlphaBounds all{0, firstRow, picture->w, end - firstRow, false};
    // Asked without SDL_GetColorKey, which sets SDL's error on a surface without a key: the
    // error buffer of a thread that is not SDL's own is never freed.
    bool keyed = SDL_HasColorKey(const_cast<SDL_Surface*>(picture)) == SDL_TRUE;
    if (!keyed && f->Amask == 0) return {0, firstRow, picture->w, end - firstRow, true};
    if (keyed || f->BytesPerPixel != 4) return all;
    const Uint32 amask = f->Amask;
    int left = picture->w, right = -1, top = end, bottom = -1;
    bool opaque = true;
    for (int y = firstRow; y < end; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(picture->pixels) + size_t(y) * size_t(picture->pitch));
        int first = 0;
        while (first < picture->w && (row[first] & amask) == 0) ++first;
        if (first == picture->w) {
            // The row adds nothing to the box, yet its transparent pixels still rule out an opaque
            // result.
            opaque = false;
            continue;
        }
        int last = picture->w - 1;
        while ((row[last] & amask) == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
        if (opaque) {
            Uint32 all = amask;
            for (int x = 0; x < picture->w; ++x) all &= row[x];
            opaque = all == amask;
        }
    }
    if (bottom < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1, opaque};
}

AlphaBounds Joined(const AlphaBounds& a, const AlphaBounds& b) {
    // An empty part adds no box, but its rows may be transparent ones, so the other part's opacity
    // cannot stand for both.
    if (a.width == 0) return b.width == 0 ? AlphaBounds{} : AlphaBounds{b.left, b.top, b.width, b.height, false};
    if (b.width == 0) return {a.left, a.top, a.width, a.height, false};
    int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    int right = std::max(a.left + a.width, b.left + b.width), bottom = std::max(a.top + a.height, b.top + b.height);
    // Opaque parts are whole rows: joined, they are opaque when they meet.
    bool meet = a.top + a.height == b.top || b.top + b.height == a.top;
    // Opaque rows 0 to 99 and 100 to 199 meet at 100 and stay opaque; across a gap, nothing is
    // known of the rows between.
    return {left, top, right - left, bottom - top, a.opaque && b.opaque && meet};
}

}  // namespace eng::sdl
