#pragma once
// Draws an SVG picture stretched to fill a size exactly, whole or in horizontal bands of
// rows that can be rasterized apart, on several threads. The SVG reader keeps a picture's
// proportions and cannot draw a region, but a copy of the source whose root tag is the
// drawn size, with a viewBox over only some rows and no uniform scaling, draws just those
// rows, at the same scale and place as the whole picture stretched to that size would.
//
// Only root tags whose geometry is unambiguous are rewritten: width and height plain
// numbers and a viewBox of four numbers, either in the same proportions with the default
// alignment or stretched already. Anything else (percent sizes, units, an aligned
// viewBox) is refused, and the picture is rasterized as the reader draws it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdl/PictureCut.h"

namespace eng::sdl {

class SvgBands {
public:
    // The bands of `source` (which must outlive them) stretched to width × height pixels,
    // or nothing when its root tag cannot be rewritten safely.
    static std::optional<SvgBands> Of(std::string_view source, int width, int height);

    // A source that, rasterized at width × rows, shows rows [top, top + rows) of the
    // picture; Band(0, height) is the whole of it.
    std::string Band(int top, int rows) const;
    // A source that, rasterized at columns × rows, shows that rectangle of the picture
    // from (left, top), at the same scale and place.
    std::string Part(int left, int top, int columns, int rows) const;
    // `source` stretched to width × height and cut to at least `cut`, or nothing when its
    // root tag cannot be rewritten safely. The cut is widened to edges on whole units of
    // the viewBox where it has whole units: the reader's arithmetic in single precision
    // then gives the cut's pixels exactly as it gives those of the whole picture, where
    // other edges differ by a shade here and there.
    struct CutSource {
        std::string source;
        PictureCut cut;  // what the source shows, in the whole picture's pixels
    };
    static std::optional<CutSource> Cut(std::string_view source, int width, int height, const PictureCut& cut);

private:
    SvgBands() = default;
    struct Span {
        size_t begin = 0, end = 0;  // an attribute value's place in the source
        bool Found() const { return end != 0; }
    };
    std::string_view m_source;
    size_t m_afterName = 0;  // just past "<svg", where a missing attribute goes
    Span m_width, m_height, m_viewBox, m_align;
    double m_viewX = 0, m_viewY = 0, m_viewWidth = 0, m_viewHeight = 0;
    int m_pixelWidth = 0, m_pixelHeight = 0;
};

}  // namespace eng::sdl
