#include "engine/sdl/window/CanvasFrame.h"

#include <SDL.h>

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng::sdl {
namespace {
#ifdef __EMSCRIPTEN__
// The canvas's 2D context takes the bytes as they are: a view of the program's memory, copied
// once by the browser.
EM_JS(void, PutOnCanvas, (const void* pixels, int width, int height, int x, int y, int w, int h), {
    const canvas = Module.canvas;
    if (!canvas) return;
    if (Module.pastelleCanvas != canvas) {
        Module.pastelleCanvas = canvas;
        Module.pastelleCanvasContext = canvas.getContext('2d');
    }
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module.pastelleCanvasContext.putImageData(new ImageData(bytes, width, height), 0, 0, x, y, w, h);
});
#else
// Only a web page has a canvas (the Window of a desktop makes no CanvasFrame).
void PutOnCanvas(const void*, int, int, int, int, int, int) {}
#endif
}  // namespace

CanvasFrame::CanvasFrame(int width, int height)
    : m_size(std::size_t(std::max(width, 1)) * std::size_t(std::max(height, 1))) {
    // Not cleared here: every frame paints all of it.
    m_pixels.reset(new std::uint32_t[m_size]);
    m_surface = SDL_CreateRGBSurfaceWithFormatFrom(
        m_pixels.get(), std::max(width, 1), std::max(height, 1), 32, std::max(width, 1) * 4, Format());
}

CanvasFrame::~CanvasFrame() {
    if (m_surface) SDL_FreeSurface(m_surface);
}

std::uint32_t CanvasFrame::Format() { return SDL_PIXELFORMAT_RGBA32; }

void CanvasFrame::Show(SDL_Renderer* renderer, SDL_Texture* frame, int width, int height, const PixelRect& changed) {
    if (!m_surface) return;
    if (frame) {
        if (width <= 0 || height <= 0 || std::size_t(width) * std::size_t(height) > m_size) return;
    } else {
        width = m_surface->w;
        height = m_surface->h;
    }
    const int left = std::clamp(changed.x, 0, width), top = std::clamp(changed.y, 0, height);
    const int right = std::clamp(changed.x + changed.width, left, width);
    const int bottom = std::clamp(changed.y + changed.height, top, height);
    if (right == left || bottom == top) return;
    std::uint32_t* first = m_pixels.get() + std::size_t(top) * std::size_t(width) + std::size_t(left);
    if (frame) {
        SDL_SetRenderTarget(renderer, frame);
        const SDL_Rect part{left, top, right - left, bottom - top};
        if (SDL_RenderReadPixels(renderer, &part, Format(), first, width * 4) != 0) return;
    }
    // Blending leaves a pixel's alpha a hair below opaque here and there, where the canvas
    // would let the page show through. The frame is opaque, as on a window.
    constexpr std::uint32_t kOpaque = 0xFF000000u;  // RGBA32's alpha, its last byte
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* row = m_pixels.get() + std::size_t(y) * std::size_t(width);
        for (int x = left; x < right; ++x) row[x] |= kOpaque;
    }
    PutOnCanvas(m_pixels.get(), width, height, left, top, right - left, bottom - top);
}

}  // namespace eng::sdl
