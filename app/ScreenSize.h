#pragma once
// A screen size written "WxH" (on the command line and in scripts).
#include <optional>
#include <string_view>

namespace pastelle {

struct ScreenSize {
    int width = 0, height = 0;
    friend bool operator==(ScreenSize, ScreenSize) = default;
};

// Both sides from 1 to 8192 pixels; nullopt for anything else.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);

}  // namespace pastelle
