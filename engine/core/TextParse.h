#pragma once
// Reading words and numbers out of text, the same way for every reader of it: the
// player's scripts and screen sizes, the XML data files, the SVG pictures.
#include <string_view>
#include <system_error>

#include "engine/core/CharConv.h"

namespace eng {

// Space, tab, carriage return and line feed.
constexpr std::string_view kTextSpace = " \t\r\n";

inline bool IsTextSpace(char c) { return kTextSpace.find(c) != std::string_view::npos; }

// `text` without the space at either end.
inline std::string_view TrimSpace(std::string_view text) {
    const auto first = text.find_first_not_of(kTextSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kTextSpace) - first + 1);
}

// Whether the whole of `text` is one number of type T (FromChars' forms: no space, no
// '+'); `value` is set only when it is.
template <class T> bool ParseWholeNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    T parsed{};
    const auto [end, ec] = FromChars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

}  // namespace eng
