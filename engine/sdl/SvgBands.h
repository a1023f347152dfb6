#pragma once
// Cuts an SVG picture into horizontal bands of rows that can be rasterized apart, on
// several threads: the SVG reader cannot draw a region, but a copy of the source whose
// root tag's viewBox covers only some rows (and whose height is cut to match) draws just
// those rows, at the same scale and place as the whole picture would.
//
// Only root tags whose geometry is unambiguous are cut: width and height plain numbers,
// a viewBox of four numbers in the same proportions and the default alignment. Anything
// else (percent sizes, units, a stretched or aligned viewBox) is refused, and the picture
// is rasterized whole.
#include <optional>
#include <string>
#include <string_view>

namespace eng::sdl {

class SvgBands {
public:
    // The bands of `source` (which must outlive them) drawn at width × height pixels, or
    // nothing when its root tag cannot be cut safely.
    static std::optional<SvgBands> Of(std::string_view source, int width, int height);

    // The rows the picture covers at that size: the reader keeps its proportions, so
    // when it is drawn into a taller box the rows below stay empty.
    int Rows() const { return m_rows; }
    // A source that, rasterized at width × rows, shows rows [top, top + rows) of the
    // picture.
    std::string Band(int top, int rows) const;

private:
    SvgBands() = default;
    struct Span {
        size_t begin = 0, end = 0;  // an attribute value's place in the source
    };
    std::string_view m_source;
    Span m_height, m_viewBox;
    double m_rootHeight = 0;
    double m_viewX = 0, m_viewY = 0, m_viewWidth = 0, m_viewHeight = 0;
    float m_scale = 0;  // pixels per root unit, reckoned as the reader does, in float
    int m_rows = 0;
};

}  // namespace eng::sdl
