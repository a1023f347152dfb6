#pragma once
// What a sprite's texture is made of, and found by: the file, the size it is drawn at
// and the cut of it that shows. An SVG file is rasterized at its drawn size, so each
// size and each cut is a texture of its own; any other file is decoded once at its own
// size and scaled by the renderer, so it is found by file alone.
#include <string>
#include <string_view>
#include <tuple>

#include "engine/sdl/pictures/PictureCut.h"

namespace eng::sdl {

struct PictureKey {
    std::string file;
    int width = 0, height = 0;  // 0 × 0: a file decoded at its own size
    PictureCut cut;             // within width × height; whole when it takes all of it

    // The key of `file` drawn at width × height, of its `cut` only where one is given.
    static PictureKey Of(const std::string& file, int width, int height, const PictureCut& cut);
    static bool IsSvg(std::string_view file);
    // How many pixels of the picture are made: its cut's, or all of them.
    size_t PixelsMade() const;
    friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

// A key that only looks: finding a texture copies no file name, so that painting a frame
// of pictures already made allocates nothing.
struct PictureKeyView {
    std::string_view file;
    int width, height;
    PictureCut cut;
    static PictureKeyView Of(std::string_view file, int width, int height, const PictureCut& cut);
};

// Orders keys and views alike, so that a view finds a key in a map.
struct PictureKeyOrder {
    using is_transparent = void;
    static PictureKeyView View(const PictureKey& k) { return {k.file, k.width, k.height, k.cut}; }
    static PictureKeyView View(const PictureKeyView& k) { return k; }
    // Spelled out: the web's C++ library has no <=> for strings.
    template <class A, class B> bool operator()(const A& a, const B& b) const {
        PictureKeyView x = View(a), y = View(b);
        return std::tuple_cat(std::tie(x.file, x.width, x.height), x.cut.Tie()) <
            std::tuple_cat(std::tie(y.file, y.width, y.height), y.cut.Tie());
    }
};

}  // namespace eng::sdl
