#pragma once
// The program's window and its renderer. The window's pixel size is the engine's screen
// size: FollowSize turns it when the game switches orientation or a script resizes it.
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace eng::sdl {

class Window {
public:
    // Accelerated renderer where there is one, else software; always software when headless.
    Window(const std::string& title, int width, int height, bool headless);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Resizes the window when it differs from width × height.
    void FollowSize(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Accelerated() const { return m_accelerated; }

    SDL_Window* Handle() const { return m_window; }
    SDL_Renderer* Renderer() const { return m_renderer; }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    int m_width, m_height;
    bool m_accelerated = false;
};

}  // namespace eng::sdl
