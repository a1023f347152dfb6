#pragma once
// The texture of a large picture made while its bands are still being drawn, so that
// making it (megabytes to allocate and fill) is not all left for after its last band.
// The largest pictures, where textures are in main memory (a software renderer), are
// drawn straight into a texture of the whole picture (Start): the picture is never held
// beside its texture. Otherwise only a backdrop's (a picture whose first band drawn is
// opaque from side to side, so that it shows whole) is made, its bands copied in as they
// come. Others get a texture of just their visible part once drawn, as any picture does.
#include "engine/sdl/pictures/BandedPicture.h"
#include "engine/sdl/pictures/SpriteTextures.h"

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

    // On the renderer's thread, once `picture` was promised a target (see
    // BandedPicture::PromiseTarget): gives it one, a texture's pixels or none.
    void Start(BandedPicture& picture);
    // On the renderer's thread, as each band is drawn, in the order they are told.
    void BandDrawn(const BandedPicture& picture, int band);
    // Once every band is drawn, `area` being what shows of `picture`: the texture, or
    // nothing when none was made or the picture does not show whole after all (a texture
    // drawn into then stays until this is gone, as `picture`'s pixels are its own).
    SpriteTexture Take(const SDL_Surface* picture, const VisibleArea& area);

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    bool m_drawnInto = false;  // the bands are drawn into m_texture
    bool m_decided = false;    // whether to make one is decided on the first band told
};

}  // namespace eng::sdl
