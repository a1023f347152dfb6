#pragma once
// The part of a picture, in its own pixels, that is made when the rest of it lies off the
// screen: a backdrop with a bleed for other screen shapes is mostly never seen, and its
// whole raster would cost time, memory and a texture for nothing. Empty: the whole picture.
#include <tuple>

namespace eng::sdl {

struct PictureCut {
    int left = 0, top = 0, width = 0, height = 0;
    bool Whole() const { return width <= 0 || height <= 0; }
    auto Tie() const { return std::tie(left, top, width, height); }
    friend bool operator==(const PictureCut&, const PictureCut&) = default;
};

}  // namespace eng::sdl
