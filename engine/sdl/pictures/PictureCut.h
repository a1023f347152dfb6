#pragma once
// The part of a picture, in its own pixels, that is made when the rest of it lies off the
// screen: a backdrop with a bleed for other screen shapes is mostly never seen, and its
// whole raster would cost time, memory and a texture for nothing. Empty: the whole picture.
#include <algorithm>
#include <tuple>

namespace eng::sdl {

struct PictureCut {
    int left = 0, top = 0, width = 0, height = 0;
    bool Whole() const { return width <= 0 || height <= 0; }
    // This cut of a picture of width × height, within it; whole where it takes all of it
    // or nothing.
    PictureCut Within(int pictureWidth, int pictureHeight) const {
        const int l = std::max(left, 0), t = std::max(top, 0);
        const int r = std::min(left + width, pictureWidth), b = std::min(top + height, pictureHeight);
        if (Whole() || r <= l || b <= t || (l == 0 && t == 0 && r == pictureWidth && b == pictureHeight)) return {};
        return {l, t, r - l, b - t};
    }
    auto Tie() const { return std::tie(left, top, width, height); }
    friend bool operator==(const PictureCut&, const PictureCut&) = default;
};

}  // namespace eng::sdl
