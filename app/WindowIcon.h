#pragma once
// The player's window icon (app/Icon.svg, made by tools/make_icon.py), built into the program.
#include <string_view>

namespace pastelle {

std::string_view WindowIconSvg();

}  // namespace pastelle
