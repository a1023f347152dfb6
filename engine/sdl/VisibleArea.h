#pragma once
// The part of a picture that shows: the box around its pixels that are not fully
// transparent, and whether every pixel of the picture is opaque. Textures hold only that
// box, since transparent margins cost memory and blending on every frame and show
// nothing; an opaque picture is copied without blending.
struct SDL_Surface;

namespace eng::sdl {

struct VisibleArea {
    int left = 0, top = 0, width = 0, height = 0;  // empty: nothing shows
    bool opaque = false;
};

// Pictures of another layout than 32 bits a pixel (or with a colour key) count as
// showing whole and not opaque, unless they have no alpha at all.
VisibleArea FindVisibleArea(const SDL_Surface* picture);

}  // namespace eng::sdl
