#include "engine/sdl/pictures/TextureInBands.h"

#include <SDL.h>

#include <utility>

namespace eng::sdl {

TextureInBands::~TextureInBands() {
    if (m_texture) SDL_DestroyTexture(m_texture);
}

TextureInBands::TextureInBands(TextureInBands&& other) noexcept
    : m_renderer(other.m_renderer), m_texture(std::exchange(other.m_texture, nullptr)), m_drawnInto(other.m_drawnInto),
      m_decided(other.m_decided) {}

void TextureInBands::Start(BandedPicture& picture) {
    const SDL_Surface* own = picture.Picture();
    SDL_Surface* target = nullptr;
    if (own && SpriteTextures::Access(m_renderer) == SDL_TEXTUREACCESS_STREAMING)
        m_texture = SDL_CreateTexture(m_renderer, own->format->format, SDL_TEXTUREACCESS_STREAMING, own->w, own->h);
    void* pixels = nullptr;
    int pitch = 0;
    // A software renderer's lock hands out the texture's own pixels, which stay where they
    // are for as long as the texture lives.
    if (m_texture && SDL_LockTexture(m_texture, nullptr, &pixels, &pitch) == 0) {
        SDL_UnlockTexture(m_texture);
        target = SDL_CreateRGBSurfaceWithFormatFrom(pixels, own->w, own->h, 32, pitch, own->format->format);
    }
    if (!target && m_texture) {
        SDL_DestroyTexture(m_texture);
        m_texture = nullptr;
    }
    m_drawnInto = target != nullptr;
    m_decided = m_drawnInto;
    picture.SetTarget(target);
}

void TextureInBands::BandDrawn(const BandedPicture& picture, int band) {
    if (m_drawnInto) return;
    const SDL_Surface* whole = picture.Picture();
    if (!whole) return;
    if (!m_decided) {
        m_decided = true;
        if (!picture.BandArea(band).opaque) return;
        m_texture = SDL_CreateTexture(m_renderer, whole->format->format, SDL_TEXTUREACCESS_STATIC, whole->w, whole->h);
    }
    if (!m_texture) return;
    auto [top, rows] = picture.Rows(band);
    SDL_Rect part{0, top, whole->w, rows};
    const Uint8* first = static_cast<const Uint8*>(whole->pixels) + size_t(top) * size_t(whole->pitch);
    if (SDL_UpdateTexture(m_texture, &part, first, whole->pitch) != 0) {
        SDL_DestroyTexture(m_texture);  // the picture's texture is then made once it is drawn
        m_texture = nullptr;
    }
}

SpriteTexture TextureInBands::Take(const SDL_Surface* picture, const VisibleArea& area) {
    if (!m_texture || !picture) return {};
    if (area.left != 0 || area.top != 0 || area.width != picture->w || area.height != picture->h) {
        if (!m_drawnInto) {
            SDL_DestroyTexture(m_texture);
            m_texture = nullptr;
        }
        return {};
    }
    return SpriteTexture{
        std::exchange(m_texture, nullptr), area.opaque, picture->w, picture->h, 0, 0, picture->w, picture->h};
}

}  // namespace eng::sdl
