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

namespace eng::sdl {

class SvgBands {
public:
    // The bands of `source` (which must outlive them) stretched to width × height pixels,
    // or nothing when its root tag cannot be rewritten safely.
    static std::optional<SvgBands> Of(std::string_view source, int width, int height);

    // The size it is drawn at, in pixels.
    int Width() const { return m_pixelWidth; }
    int Height() const { return m_pixelHeight; }
    // A source that, rasterized at width × rows, shows rows [top, top + rows) of the
    // picture; Band(0, height) is the whole of it.
    std::string Band(int top, int rows) const { return Part(top, m_pixelWidth, rows); }
    // A source that, rasterized at columns × rows, shows that much of the picture from its
    // left edge and row `top`: a band's root box cut short at the right and the bottom, its
    // viewBox keeping its origin. At sizes CropColumns and CropRows allow, the reader places
    // and scales every shape as in the band drawn whole, and its pixels are exactly those of
    // the band; a cut at the left or the top would move the origin, and with it the
    // rounding of the reader's single precision arithmetic.
    std::string Part(int top, int columns, int rows) const;
    // The fewest columns, at least `columns`, that keep the reader's scale: a width on
    // whole units of the viewBox; else the picture's whole width.
    int CropColumns(int columns) const;
    // The same for a band of `rows` rows cut to at least `drawn`: a height on whole units
    // at which the reader's scale is the band's own, which need not be (its height in
    // units is read in single precision); else all its rows.
    int CropRows(int rows, int drawn) const;

    // An attribute value's place in the source.
    struct Span {
        size_t begin = 0, end = 0;
        bool Found() const { return end != 0; }
    };

private:
    SvgBands() = default;
    static bool Croppable(std::string_view source);
    std::string_view m_source;
    size_t m_afterName = 0;  // just past "<svg", where a missing attribute goes
    Span m_width, m_height, m_viewBox, m_align;
    double m_viewX = 0, m_viewY = 0, m_viewWidth = 0, m_viewHeight = 0;
    int m_pixelWidth = 0, m_pixelHeight = 0;
    // Whether nothing in the picture is measured against the viewBox's size (lengths in
    // percent, gradients in userSpaceOnUse), which a crop would change.
    bool m_croppable = false;
};

}  // namespace eng::sdl
