#pragma once
// The box around a picture's pixels that are not fully transparent, and whether every
// pixel of the picture is opaque. Textures hold only that
// box, since transparent margins cost memory and blending on every frame and show
// nothing; an opaque picture is copied without blending.
struct SDL_Surface;

namespace eng::sdl {

struct AlphaBounds {
    int left = 0, top = 0, width = 0, height = 0;  // empty: nothing shows
    bool opaque = false;
    friend bool operator==(const AlphaBounds&, const AlphaBounds&) = default;
};

// Pictures of another layout than 32 bits a pixel (or with a colour key) count as
// showing whole and not opaque, unless they have no alpha at all. With `rows` (from
// `firstRow` on), the part that shows of those rows, in the picture's coordinates, and
// whether they are opaque throughout.
AlphaBounds FindAlphaBounds(const SDL_Surface* picture, int firstRow = 0, int rows = -1);
// What shows of two parts of a picture that share no rows, such as two bands.
AlphaBounds Joined(const AlphaBounds& a, const AlphaBounds& b);

}  // namespace eng::sdl
