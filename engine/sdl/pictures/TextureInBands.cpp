/*
 * Fills one texture with a whole picture by one of two routes. AskForTarget, then GiveTarget,
 * wraps a streaming texture's pixels in a surface for the bands to be drawn into; otherwise
 * BandDrawn copies drawn bands into a static texture. m_intoTexture and m_decided keep the routes
 * apart, and Take hands the texture over, leaving the destructor nothing to free.
 */
#include "engine/sdl/pictures/TextureInBands.h"

#include <SDL.h>

#include <utility>

namespace eng::sdl {

TextureInBands::~TextureInBands() {
    if (m_texture) SDL_DestroyTexture(m_texture);
}

TextureInBands::TextureInBands(TextureInBands&& other) noexcept
    : m_renderer(other.m_renderer), m_texture(std::exchange(other.m_texture, nullptr)),
      m_asking(std::exchange(other.m_asking, nullptr)), m_target(other.m_target), m_intoTexture(other.m_intoTexture),
      m_decided(other.m_decided) {}

void TextureInBands::AskForTarget(BandedPicture& picture) {
    m_asking = &picture;
    m_target = &picture.TargetToGive();
}

void TextureInBands::GiveTarget() {
    if (!m_asking) return;
    const SDL_Surface* own = std::exchange(m_asking, nullptr)->Picture();
    SDL_Surface* target = nullptr;
    if (own)
        m_texture = SDL_CreateTexture(m_renderer, own->format->format, SDL_TEXTUREACCESS_STREAMING, own->w, own->h);
    void* pixels = nullptr;
    int pitch = 0;
    // A software renderer's lock hands out the texture's own pixels, which stay where they
    // are for as long as the texture lives.
    if (m_texture && SDL_LockTexture(m_texture, nullptr, &pixels, &pitch) == 0) {
        SDL_UnlockTexture(m_texture);
        target = SDL_CreateRGBSurfaceWithFormatFrom(pixels, own->w, own->h, 32, pitch, own->format->format);
    }
    // Without a surface over its pixels the texture is dropped; m_decided then stays false, so
    // BandDrawn may still make a static one.
    if (!target && m_texture) {
        SDL_DestroyTexture(m_texture);
        m_texture = nullptr;
    }
    m_intoTexture = target != nullptr;
    m_decided = m_intoTexture;
    m_target->Give(target);
}

void TextureInBands::BandDrawn(const BandedPicture& picture, int band) {
    if (m_intoTexture) return;
    const SDL_Surface* own = picture.Picture();
    if (!own) return;
    // Settled once: if the first band told is not opaque, or the texture cannot be created,
    // m_texture stays null and later bands return early.
    if (!m_decided) {
        m_decided = true;
        if (!picture.BandBounds(band).opaque) return;
        m_texture = SDL_CreateTexture(m_renderer, own->format->format, SDL_TEXTUREACCESS_STATIC, own->w, own->h);
    }
    if (!m_texture) return;
    auto [top, rows] = picture.Rows(band);
    SDL_Rect part{0, top, own->w, rows};
    const Uint8* first = static_cast<const Uint8*>(own->pixels) + size_t(top) * size_t(own->pitch);
    if (SDL_UpdateTexture(m_texture, &part, first, own->pitch) != 0) {
        SDL_DestroyTexture(m_texture);  // the picture's texture is then made once it is drawn
        m_texture = nullptr;
    }
}

SpriteTexture TextureInBands::Take(const SDL_Surface* picture, const AlphaBounds& bounds) {
    if (!m_texture || !picture) return {};
    const int w = picture->w, h = picture->h;
    // Opaque only when the bounds span the whole picture, so one whose first band alone was opaque
    // is still blended.
    const bool opaque = bounds == AlphaBounds{0, 0, w, h, true};
    return SpriteTexture::Of(std::exchange(m_texture, nullptr), w, h, {0, 0, w, h, opaque});
}

}  // namespace eng::sdl
