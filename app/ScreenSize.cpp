/*
 * Reads a "WxH" text by cutting it at its first x, small or capital, and holding both halves to
 * the same range.
 */
#include "app/ScreenSize.h"

#include "engine/core/TextParse.h"

namespace pastelle {
namespace {
constexpr int kLargestSide = 8192;

bool ParseSide(std::string_view s, int& out) {
    return eng::ParseWholeNumber(s, out) && out >= 1 && out <= kLargestSide;
}
}  // namespace

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    ScreenSize size;
    // For "540x960", x is 3 and the halves are "540" and "960".
    if (!ParseSide(text.substr(0, x), size.width) || !ParseSide(text.substr(x + 1), size.height)) return std::nullopt;
    return size;
}

}  // namespace pastelle
