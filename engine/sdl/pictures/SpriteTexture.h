#pragma once
// A sprite's texture, and how such textures are made on a renderer.
#include "engine/sdl/pictures/AlphaBounds.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

// A sprite's texture: the part of its picture that it holds (its alpha bounds, or what
// of a cut picture shows), where that part lies in the whole picture, and whether every
// pixel is opaque, so that it can be copied without blending, several times cheaper on
// a software renderer.
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    int pictureWidth = 0, pictureHeight = 0;       // the whole picture, in pixels
    int left = 0, top = 0, width = 0, height = 0;  // the part the texture holds
    explicit operator bool() const { return texture != nullptr; }

    // `texture`, holding `part` of a pictureWidth × pictureHeight picture.
    static SpriteTexture Of(SDL_Texture* texture, int pictureWidth, int pictureHeight, const AlphaBounds& part) {
        return {texture, part.opaque, pictureWidth, pictureHeight, part.left, part.top, part.width, part.height};
    }
    // The part it holds, as the alpha bounds of the whole picture.
    AlphaBounds Part() const { return {left, top, width, height, opaque}; }
};

// The SDL_TextureAccess pictures' textures are made with on `renderer`: a software
// renderer's are streaming textures, whose lock hands out the texture's own pixels in
// main memory, so that a picture is read from disk straight into its texture and written
// to disk from it.
int TextureAccessOf(SDL_Renderer* renderer);

}  // namespace eng::sdl
