/*
 * Reduces a request to the key its texture is found by. The owning key is built through the view,
 * so both follow the same rules.
 */
#include "engine/sdl/pictures/PictureKey.h"

#include <algorithm>
#include <cctype>

namespace eng::sdl {

bool PictureKey::IsSvg(std::string_view file) {
    if (file.size() < 4) return false;
    std::string_view ending = file.substr(file.size() - 4);
    return std::equal(ending.begin(), ending.end(), ".svg",
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

PictureKeyView PictureKeyView::Of(std::string_view file, int width, int height, const PictureCut& cut) {
    if (!PictureKey::IsSvg(file)) return {file, 0, 0, {}};
    width = std::max(width, 1);
    height = std::max(height, 1);
    // For a 100 × 50 picture, a 60 × 50 cut at left -10 becomes 50 × 50 at 0.
    return {file, width, height, cut.Within(width, height)};
}

PictureKey PictureKey::Of(const std::string& file, int width, int height, const PictureCut& cut) {
    PictureKeyView v = PictureKeyView::Of(file, width, height, cut);
    return {file, v.width, v.height, v.cut};
}

// Zero for a file that is not SVG, as its key holds no size.
size_t PictureKey::PixelsMade() const {
    return cut.Whole() ? size_t(width) * size_t(height) : size_t(cut.width) * size_t(cut.height);
}

}  // namespace eng::sdl
