#include "engine/sdl/Window.h"

#include <SDL.h>

#include "engine/sdl/SdlSystem.h"

namespace eng::sdl {

Window::Window(const std::string& title, int width, int height, bool headless) : m_width(width), m_height(height) {
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (!m_window) ThrowSdlError("the window could not be made");
    if (!headless) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    m_accelerated = m_renderer != nullptr;
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        SDL_DestroyWindow(m_window);
        ThrowSdlError("no renderer for the window");
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetLogicalSize(m_renderer, width, height);
}

Window::~Window() {
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
}

void Window::FollowSize(int width, int height) {
    if (width == m_width && height == m_height) return;
    SDL_SetWindowSize(m_window, width, height);
    // Where the desktop cannot give the whole size, the frame is scaled into the window
    // (and pointer positions back), so the game always sees its own screen size.
    SDL_RenderSetLogicalSize(m_renderer, width, height);
    m_width = width;
    m_height = height;
}

}  // namespace eng::sdl
