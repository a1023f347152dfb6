/*
 * Copies a picture's rows into one full-size texture, band by band, then hands that texture over.
 * The first band told while the picture has a surface settles whether there is a texture at all;
 * later bands only fill it, and Take passes it on if the final visible area covers the whole
 * picture.
 */
#include "engine/sdl/TextureInBands.h"

#include <SDL.h>

#include <utility>

namespace eng::sdl {

TextureInBands::~TextureInBands() {
    if (m_texture) SDL_DestroyTexture(m_texture);
}

TextureInBands::TextureInBands(TextureInBands&& other) noexcept
    : m_renderer(other.m_renderer), m_texture(std::exchange(other.m_texture, nullptr)), m_decided(other.m_decided) {}

void TextureInBands::BandDrawn(const BandedPicture& picture, int band) {
    const SDL_Surface* whole = picture.Picture();
    if (!whole) return;
    if (!m_decided) {
        m_decided = true;
        if (!picture.BandArea(band).opaque) return;
        m_texture = SDL_CreateTexture(m_renderer, whole->format->format, SpriteTextures::Access(m_renderer), whole->w, whole->h);
    }
    if (!m_texture) return;
    auto [top, rows] = picture.Rows(band);
    SDL_Rect part{0, top, whole->w, rows};
    // SDL wants the address of the rectangle's first pixel, not the surface's: with top 100 and a
    // pitch of 4096 that is 409600 bytes in.
    const Uint8* first = static_cast<const Uint8*>(whole->pixels) + size_t(top) * size_t(whole->pitch);
    if (SDL_UpdateTexture(m_texture, &part, first, whole->pitch) != 0) {
        SDL_DestroyTexture(m_texture);  // the picture's texture is then made once it is drawn
        // m_decided stays true, so later bands stop at the null check instead of starting a
        // texture that lacks the earlier rows.
        m_texture = nullptr;
    }
}

SpriteTexture TextureInBands::Take(const SDL_Surface* picture, const VisibleArea& area) {
    SDL_Texture* texture = std::exchange(m_texture, nullptr);
    if (!texture || !picture) return {};
    if (area.left != 0 || area.top != 0 || area.width != picture->w || area.height != picture->h) {
        SDL_DestroyTexture(texture);
        return {};
    }
    return SpriteTexture{texture, area.opaque, picture->w, picture->h, 0, 0, picture->w, picture->h};
}

}  // namespace eng::sdl
