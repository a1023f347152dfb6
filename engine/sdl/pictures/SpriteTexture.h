#pragma once
// A sprite's texture, and how such textures are made on a renderer.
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
};

// The SDL_TextureAccess pictures' textures are made with on `renderer`: a software
// renderer's are streaming textures, whose lock hands out the texture's own pixels in
// main memory, so that a picture is read from disk straight into its texture and written
// to disk from it.
int TextureAccessOf(SDL_Renderer* renderer);

}  // namespace eng::sdl
