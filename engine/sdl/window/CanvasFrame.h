#pragma once
// The frame put on a web page's canvas (the Window of a web page shows its frames so): the
// renderer paints into a surface of the canvas's byte order whose pixels are put on the
// canvas as they are, in one call, only those of the part that changed. SDL's own way to a
// canvas paints into a surface without alpha (the pictures' RGBA copied into it pixel by
// pixel), which the page's script then copies into an image of its own, setting every
// pixel's alpha.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/sdl/window/WindowFit.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng::sdl {

class CanvasFrame {
public:
    // For frames of width × height pixels; turned ones (height × width) are painted into a
    // texture and read into the same pixels to be shown.
    CanvasFrame(int width, int height);
    ~CanvasFrame();
    CanvasFrame(const CanvasFrame&) = delete;
    CanvasFrame& operator=(const CanvasFrame&) = delete;

    // What the renderer paints a frame of width × height into; null if it cannot be made.
    SDL_Surface* Surface() const { return m_surface; }
    // The pixel format of Surface() and of the textures frames of another size are painted in.
    static std::uint32_t Format();
    // Shows on the page's canvas (`Module.canvas`) the frame painted into Surface(), or
    // `frame`, a target texture of `renderer` of width × height in Format(), where given:
    // only its pixels in `changed`, the rest as they were.
    void Show(SDL_Renderer* renderer, SDL_Texture* frame, int width, int height, const PixelRect& changed);

private:
    std::unique_ptr<std::uint32_t[]> m_pixels;
    std::size_t m_size = 0;  // in pixels
    SDL_Surface* m_surface = nullptr;
};

}  // namespace eng::sdl
