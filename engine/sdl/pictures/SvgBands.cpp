#include "engine/sdl/pictures/SvgBands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "engine/core/CharConv.h"
#include "engine/core/TextParse.h"

namespace eng::sdl {
namespace {

// Where the root element starts: past a byte order mark, the XML declaration, comments,
// a doctype and spaces; npos when one of them is not closed.
size_t RootStart(std::string_view s) {
    size_t i = s.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (i < s.size()) {
        if (IsTextSpace(s[i])) {
            ++i;
            continue;
        }
        std::string_view rest = s.substr(i), close;
        if (rest.starts_with("<?")) close = "?>";
        else if (rest.starts_with("<!--")) close = "-->";
        else if (rest.starts_with("<!")) close = ">";
        else return i;
        size_t end = s.find(close, i + 2);
        if (end == std::string_view::npos) return end;
        i = end + close.size();
    }
    return i;
}

std::optional<double> Number(std::string_view v) {
    double d = 0;
    if (!ParseWholeNumber(v, d) || !std::isfinite(d)) return std::nullopt;
    return d;
}

// A length in user units: a plain number, or one in px (the same thing).
std::optional<double> Length(std::string_view v) {
    v = TrimSpace(v);
    if (v.ends_with("px")) v.remove_suffix(2);
    return Number(v);
}

// The fewest of `pixels` pixels, at least `needed` and at most `most`, that span whole
// units of a viewBox `size` units across them: a root box's size over the viewBox's,
// both whole numbers then, is the reader's scale to the last bit, as it is the picture's
// where its own sizes are whole. `most` where the viewBox's size is not whole.
int OnWholeUnits(int needed, int most, int pixels, double size) {
    if (needed >= most || size != std::floor(size) || size <= 0 || size >= (1 << 24)) return most;
    const int step = pixels / std::gcd(pixels, int(size));
    return std::min(most, (needed + step - 1) / step * step);
}

// A number written by Format as the reader reads it, in single precision: nothing where
// the ways a reader may read it (rounded to single precision at once, through double
// precision, or its digits summed in double precision) do not all agree.
std::optional<float> ReadAsTheReaderDoes(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    float direct = 0;
    double twice = 0;
    if (text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    if (eng::FromChars(first, last, direct).ptr != last || eng::FromChars(first, last, twice).ptr != last)
        return std::nullopt;
    const size_t dot = text.find('.');
    long long whole = 0, fraction = 0;
    const std::string wholeDigits = text.substr(0, dot),
                      fractionDigits = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (wholeDigits.size() > 15 || fractionDigits.size() > 17) return std::nullopt;
    if (!wholeDigits.empty()) eng::FromChars(wholeDigits.data(), wholeDigits.data() + wholeDigits.size(), whole);
    if (!fractionDigits.empty())
        eng::FromChars(fractionDigits.data(), fractionDigits.data() + fractionDigits.size(), fraction);
    const double summed = double(whole) + double(fraction) / std::pow(10.0, double(fractionDigits.size()));
    if (float(twice) != direct || float(summed) != direct) return std::nullopt;
    return direct;
}

std::string Format(double d) {
    char text[32];
    auto [end, ec] = eng::ToChars(text, text + sizeof text, d);
    return std::string(text, end);
}
}  // namespace

namespace {
// An attribute value's place in the source, by the attribute's name.
using Attributes = std::map<std::string_view, SvgBands::Span>;

// The attributes of the tag whose name ends at `i`, up to its closing '>' or '/';
// nothing when they are not well formed, or one is given twice.
std::optional<Attributes> ReadAttributes(std::string_view source, size_t i) {
    const size_t n = source.size();
    Attributes attributes;
    auto skipSpaces = [&] {
        while (i < n && IsTextSpace(source[i])) ++i;
    };
    for (;;) {
        skipSpaces();
        if (i >= n) return std::nullopt;
        if (source[i] == '>' || source[i] == '/') return attributes;
        const size_t nameBegin = i;
        while (i < n && !IsTextSpace(source[i]) && source[i] != '=' && source[i] != '>' && source[i] != '/') ++i;
        std::string_view name = source.substr(nameBegin, i - nameBegin);
        skipSpaces();
        if (i >= n || source[i] != '=') return std::nullopt;
        ++i;
        skipSpaces();
        if (i >= n || (source[i] != '"' && source[i] != '\'')) return std::nullopt;
        const size_t valueBegin = i + 1, valueEnd = source.find(source[i], valueBegin);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        if (!attributes.emplace(name, SvgBands::Span{valueBegin, valueEnd}).second) return std::nullopt;
        i = valueEnd + 1;
    }
}

// A viewBox's four numbers, apart by spaces or commas, of a positive size.
std::optional<std::array<double, 4>> ReadViewBox(std::string_view rest) {
    std::array<double, 4> view{};
    for (double& v : view) {
        while (!rest.empty() && (IsTextSpace(rest.front()) || rest.front() == ',')) rest.remove_prefix(1);
        size_t end = 0;
        while (end < rest.size() && !IsTextSpace(rest[end]) && rest[end] != ',') ++end;
        auto number = Number(rest.substr(0, end));
        if (!number) return std::nullopt;
        v = *number;
        rest.remove_prefix(end);
    }
    if (!TrimSpace(rest).empty() || view[2] <= 0 || view[3] <= 0) return std::nullopt;
    return view;
}
}  // namespace

std::optional<SvgBands> SvgBands::Of(std::string_view source, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    size_t i = RootStart(source);
    if (i == std::string_view::npos || !source.substr(i).starts_with("<svg") || i + 4 >= source.size())
        return std::nullopt;
    const size_t afterName = i + 4;
    const char next = source[afterName];
    if (!IsTextSpace(next) && next != '>' && next != '/') return std::nullopt;  // <svgx>, say
    std::optional<Attributes> attributes = ReadAttributes(source, afterName);
    if (!attributes) return std::nullopt;
    auto value = [&](std::string_view name) -> std::optional<std::string_view> {
        auto it = attributes->find(name);
        if (it == attributes->end()) return std::nullopt;
        return source.substr(it->second.begin, it->second.end - it->second.begin);
    };

    bool stretched = false;
    if (auto align = value("preserveAspectRatio")) {
        std::string_view a = TrimSpace(*align);
        stretched = a == "none";
        if (!stretched && a != "xMidYMid" && a != "xMidYMid meet") return std::nullopt;
    }
    auto w = value("width"), h = value("height"), box = value("viewBox");
    if (!w || !h || !box) return std::nullopt;
    auto rootWidth = Length(*w), rootHeight = Length(*h);
    auto view = ReadViewBox(*box);
    if (!rootWidth || !rootHeight || *rootWidth <= 0 || *rootHeight <= 0 || !view) return std::nullopt;
    // Other proportions, aligned, would have the reader place the viewBox inside the root
    // box: the picture is not then the viewBox stretched.
    const double a = *rootWidth * (*view)[3], b = *rootHeight * (*view)[2];
    if (!stretched && std::abs(a - b) > 1e-6 * std::max(a, b)) return std::nullopt;

    SvgBands bands;
    bands.m_source = source;
    bands.m_afterName = afterName;
    bands.m_width = (*attributes)["width"];
    bands.m_height = (*attributes)["height"];
    bands.m_viewBox = (*attributes)["viewBox"];
    if (auto it = attributes->find("preserveAspectRatio"); it != attributes->end()) bands.m_align = it->second;
    bands.m_viewX = (*view)[0];
    bands.m_viewY = (*view)[1];
    bands.m_viewWidth = (*view)[2];
    bands.m_viewHeight = (*view)[3];
    bands.m_pixelWidth = width;
    bands.m_pixelHeight = height;
    bands.m_croppable = Croppable(source);
    return bands;
}

bool SvgBands::Croppable(std::string_view source) {
    if (source.find("userSpaceOnUse") != std::string_view::npos) return false;
    // A percent is harmless in a gradient measured on its shape's box, and in its stops.
    for (size_t at = source.find('%'); at != std::string_view::npos; at = source.find('%', at + 1)) {
        size_t open = source.rfind('<', at);
        if (open == std::string_view::npos || source.find('>', open) < at) return false;
        std::string_view tag = source.substr(open + 1, at - open - 1);
        if (!tag.starts_with("linearGradient") && !tag.starts_with("radialGradient") && !tag.starts_with("stop"))
            return false;
    }
    return true;
}

int SvgBands::CropColumns(int columns) const {
    return m_croppable ? OnWholeUnits(std::max(columns, 1), m_pixelWidth, m_pixelWidth, m_viewWidth) : m_pixelWidth;
}

int SvgBands::CropRows(int rows, int drawn) const {
    if (!m_croppable || drawn >= rows) return rows;
    // The band's own scale is the one to keep: its rows over the viewBox height written
    // for them, as the reader reads that.
    auto units =
        ReadAsTheReaderDoes(Format(rows == m_pixelHeight ? m_viewHeight : rows * m_viewHeight / m_pixelHeight));
    if (!units) return rows;
    const float scale = float(rows) / *units;
    // Heights on whole units of the viewBox, whose number is read exactly, may give it.
    for (int r = OnWholeUnits(std::max(drawn, 1), rows, m_pixelHeight, m_viewHeight); r < rows;
         r = OnWholeUnits(r + 1, rows, m_pixelHeight, m_viewHeight))
        if (float(r) / float(r * m_viewHeight / m_pixelHeight) == scale) return r;
    return rows;
}

std::string SvgBands::Part(int top, int columns, int rows) const {
    // The root box is the part's own pixels; the viewBox its share of the picture's.
    // Multiplied before divided, so that a column on a whole unit of the viewBox is
    // written as that whole number.
    auto column = [&](int c) { return c == m_pixelWidth ? m_viewWidth : c * m_viewWidth / m_pixelWidth; };
    auto row = [&](int r) { return r == m_pixelHeight ? m_viewHeight : r * m_viewHeight / m_pixelHeight; };
    struct Edit {
        size_t begin, end;
        std::string text;
    };
    std::vector<Edit> edits = {
        {m_width.begin, m_width.end, std::to_string(columns)},
        {m_height.begin, m_height.end, std::to_string(rows)},
        {m_viewBox.begin, m_viewBox.end,
            Format(m_viewX + 0.0) + " " + Format(m_viewY + row(top)) + " " + Format(column(columns)) + " " +
                Format(row(rows))},
        m_align.Found() ? Edit{m_align.begin, m_align.end, "none"}
                        : Edit{m_afterName, m_afterName, R"( preserveAspectRatio="none")"},
    };
    std::sort(edits.begin(), edits.end(), [](const Edit& x, const Edit& y) { return x.begin < y.begin; });
    std::string out;
    out.reserve(m_source.size() + 64);
    size_t done = 0;
    for (const Edit& e : edits) {
        out.append(m_source.substr(done, e.begin - done)).append(e.text);
        done = e.end;
    }
    out.append(m_source.substr(done));
    return out;
}

}  // namespace eng::sdl
