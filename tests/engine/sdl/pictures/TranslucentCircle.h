#pragma once
// A small SVG picture of a translucent circle with transparent margins round it: its
// visible part is not the whole picture, and not opaque.
#include <string>

namespace pastelle::test {

inline const std::string kTranslucentCircleSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60" viewBox="0 0 100 60">)"
    R"(<circle cx="40" cy="30" r="25" fill="#FF8FAB" opacity="0.7"/></svg>)";

}  // namespace pastelle::test
