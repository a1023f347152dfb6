#pragma once
// The texture of a large picture made while its bands are still being drawn, so that
// making it (megabytes to allocate and copy) is not all left for after its last band.
// Only for a backdrop, a picture whose first band drawn is opaque from side to side:
// it shows whole, so its texture is the whole picture. Others get a texture of just
// their visible part once drawn, as any picture does.
#include "engine/sdl/BandedPicture.h"
#include "engine/sdl/SpriteTextures.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

class TextureInBands {
public:
    explicit TextureInBands(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextureInBands();
    TextureInBands(TextureInBands&& other) noexcept;
    TextureInBands(const TextureInBands&) = delete;
    TextureInBands& operator=(const TextureInBands&) = delete;
    TextureInBands& operator=(TextureInBands&&) = delete;

    // On the renderer's thread, as each band is drawn, in the order they are told.
    void BandDrawn(const BandedPicture& picture, int band);
    // Once every band is drawn, `area` being what shows of `picture`: the texture, or
    // nothing when none was made or the picture does not show whole after all.
    SpriteTexture Take(const SDL_Surface* picture, const VisibleArea& area);

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    bool m_decided = false;  // whether to make one is decided on the first band told
};

}  // namespace eng::sdl
