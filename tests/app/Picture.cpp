/*
 * Loads an image through SDL, converts it to RGBA and copies it into rows without padding, from
 * which single pixels are read back without their alpha.
 */
#include "Picture.h"

#include <SDL.h>

#include <cstring>

#include "engine/sdl/pictures/ImageLibrary.h"

namespace pastelle::test {

Picture::Picture(const std::filesystem::path& file) {
    const eng::sdl::ImageLibrary* img = eng::sdl::ImageLibrary::Get();
    SDL_Surface* loaded = img ? img->Load(file.c_str()) : nullptr;
    if (!loaded) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return;
    m_width = rgba->w;
    m_height = rgba->h;
    m_rgba.resize(size_t(m_width) * size_t(m_height) * 4);
    // Copied row by row, because the surface's pitch may be more than width × 4.
    for (int y = 0; y < m_height; ++y)
        std::memcpy(&m_rgba[size_t(y) * size_t(m_width) * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
            size_t(m_width) * 4);
    SDL_FreeSurface(rgba);
}

Rgb Picture::At(int x, int y) const {
    // No stored byte gives -1, so a position outside the picture never equals a drawn colour.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {-1, -1, -1};
    const uint8_t* p = &m_rgba[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    return {p[0], p[1], p[2]};
}

}  // namespace pastelle::test
