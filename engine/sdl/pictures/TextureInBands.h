#pragma once
// The texture of a large picture made while its bands are still being drawn, so that
// making it (megabytes to allocate and fill) is not all left for after its last band.
// The largest pictures, where textures are in main memory (a software renderer), are
// drawn straight into a texture of the whole picture (GiveTarget): the picture is never
// held beside its texture. Otherwise only a backdrop's (a picture whose first band drawn
// is opaque from side to side, so that it very likely shows whole) is made, its bands
// copied in as they come. Others get a texture of just their alpha bounds once drawn, as
// any picture does.
#include "engine/sdl/pictures/BandedPicture.h"
#include "engine/sdl/pictures/SpriteTexture.h"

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

    // On the renderer's thread, before any band of `picture` is drawn, where textures are
    // in main memory: has its bands wait for a target to be drawn into
    // (BandedPicture::TargetToGive) ...
    void AskForTarget(BandedPicture& picture);
    // ... and later gives them one, a texture's pixels or none; nothing when not asked.
    void GiveTarget();
    // On the renderer's thread, as each band is drawn, in the order they are told.
    void BandDrawn(const BandedPicture& picture, int band);
    // Once every band is drawn, `bounds` being the alpha bounds of `picture`: the texture,
    // which holds the whole picture, or nothing when none was made. A texture filled
    // with a picture that does not show whole after all keeps its transparent margins
    // rather than being filled again with less.
    SpriteTexture Take(const SDL_Surface* picture, const AlphaBounds& bounds);

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    BandedPicture* m_asking = nullptr;  // until given its target
    SurfaceHandOff* m_target = nullptr;
    bool m_intoTexture = false;  // the bands are drawn into m_texture
    bool m_decided = false;      // whether to make one is decided on the first band told
};

}  // namespace eng::sdl
