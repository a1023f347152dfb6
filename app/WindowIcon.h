#pragma once
// The player's window icon (app/Icon.svg, made by python3 -m tools.make_icon), built into the program.
#include <string_view>

namespace pastelle {

std::string_view WindowIconSvg();

}  // namespace pastelle
