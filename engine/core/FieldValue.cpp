/*
 * Splits field text into trimmed parts and turns colour text into four floats. The parts are views
 * into the caller's text, so they last only as long as it does. Bad colour text ends in the
 * context's Fail, which does not return.
 */
#include "engine/core/FieldValue.h"

#include <cstdlib>

namespace eng {

namespace detail {
// Blank parts are dropped, so "1;; 2;" split at ';' gives "1" and "2"; a caller that needs a fixed
// count must check it.
std::vector<std::string_view> SplitFields(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i <= s.size()) {
        size_t j = s.find(sep, i);
        if (j == std::string_view::npos) j = s.size();
        auto part = s.substr(i, j - i);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) out.push_back(part);
        i = j + 1;
    }
    return out;
}
}  // namespace detail

Color FieldValue<Color>::Parse(std::string_view s, FieldContext& ctx) {
    if (!s.empty() && s.front() == '#' && (s.size() == 7 || s.size() == 9)) {
        auto hex = [&](size_t at) {
            unsigned v = 0;
            for (size_t k = at; k < at + 2; ++k) {
                char c = s[k];
                v <<= 4;
                if (c >= '0' && c <= '9') v |= unsigned(c - '0');
                else if (c >= 'a' && c <= 'f') v |= unsigned(c - 'a' + 10);
                else if (c >= 'A' && c <= 'F') v |= unsigned(c - 'A' + 10);
                else ctx.Fail("not a colour: '" + std::string(s) + "'");
            }
            return static_cast<float>(v) / 255.0f;
        };
        // "#FF8000" gives 1, 128/255 (about 0.502), 0 and an alpha of 1.
        return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    }
    // Four plain numbers are taken as they are, neither divided by 255 nor clamped.
    auto p = detail::SplitFields(s, ' ');
    if (p.size() != 4) ctx.Fail("not a colour: '" + std::string(s) + "'");
    return {detail::ParseNumber<float>(p[0], ctx), detail::ParseNumber<float>(p[1], ctx),
        detail::ParseNumber<float>(p[2], ctx), detail::ParseNumber<float>(p[3], ctx)};
}

}  // namespace eng
