#pragma once
// A box of whole pixels on the frame, its right and bottom edges outside it.
#include <algorithm>

namespace eng::sdl {

struct PixelArea {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    bool Contains(const PixelArea& o) const {
        return left <= o.left && top <= o.top && right >= o.right && bottom >= o.bottom;
    }
    bool Meets(const PixelArea& o) const {
        return !Empty() && !o.Empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    // The box around both; an empty one adds nothing.
    PixelArea With(const PixelArea& o) const {
        if (o.Empty()) return *this;
        if (Empty()) return o;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    // What of it lies in `o`.
    PixelArea Within(const PixelArea& o) const {
        PixelArea in{
            std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
        return in.Empty() ? PixelArea{} : in;
    }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

}  // namespace eng::sdl
