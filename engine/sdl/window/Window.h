#pragma once
// The program's window and its renderer. The frame size is the game's screen size; the
// window itself may be of any size (the user resizes it, or makes it full screen), and
// the frame is fitted into it (WindowFit). When the game's screen changes its size (the
// game turns it, a script resizes it) the window follows: turned about its centre at
// its current scale, and kept wholly on its display, decorations and all (the window is
// fitted again once the window manager has said how large they are).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sdl/window/WindowFit.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

class CanvasFrame;

class Window {
public:
    // Accelerated renderer where there is one, else software; always software when headless.
    // A window that does not fit on its display starts smaller, keeping its shape.
    Window(const std::string& title, int width, int height, bool headless);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The game's screen is now width × height (called each frame).
    void FollowSize(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The window's drawing area in pixels, and the frame's place in it.
    void OutputSize(int& width, int& height) const;
    WindowFit Fit() const;

    // The window's icon, from an SVG picture; a picture that cannot be read leaves the
    // desktop's own.
    void SetIcon(std::string_view svg);

    // Full screen on the display the window is on, and back.
    void ToggleFullScreen();
    bool FullScreen() const;

    bool Accelerated() const { return m_accelerated; }

    SDL_Window* Handle() const { return m_window; }
    SDL_Renderer* Renderer() const { return m_renderer; }

    // Whether a frame of width × height is painted straight into what the renderer shows
    // (else into a texture of its own): on a desktop where it fills the window, in a web
    // page where it has the page's first size (not turned since).
    bool PaintsFrameDirectly(int width, int height) const;
    // The pixel format of a texture a frame is painted into.
    std::uint32_t FrameFormat() const;
    // Whether the window shows its frames itself (ShowFrame), not by presenting its
    // renderer: in a web page, which puts them on its canvas.
    bool ShowsFramesItself() const { return m_canvas != nullptr; }
    // Shows the frame painted, from `frame` where it was painted into a texture (else null);
    // of its pixels only those in `changed` are new.
    void ShowFrame(SDL_Texture* frame, const PixelRect& changed);

private:
    static constexpr int kIconSide = 64;
    struct Decorations {
        int top = 0, left = 0, bottom = 0, right = 0;
        friend bool operator==(const Decorations&, const Decorations&) = default;
    };
    // As the window manager says now: none while full screen, and none before it has said.
    Decorations CurrentDecorations() const;
    // The window's place with its decorations, and the usable area of its display.
    PixelRect Outer() const;
    PixelRect ClientSize() const;
    PixelRect Usable() const;
    // Places the window so that with `decorations` around it, it takes `outer`.
    void MoveTo(const PixelRect& outer, const Decorations& decorations);
    // Resizes and moves a window at `outer` (drawing area `client`, with `decorations`) that
    // shows a frame of fromWidth × fromHeight, for a frame of width × height.
    void Turn(const PixelRect& outer, const PixelRect& client, const Decorations& decorations, int fromWidth,
        int fromHeight, int width, int height);
    // Fits the window on its display again once its decorations are known: at the start
    // the window manager has not said yet.
    void RefitForDecorations();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<CanvasFrame> m_canvas;  // in a web page
    int m_width, m_height;
    bool m_desktop;  // a window of its own on a desktop, which it fits on and turns on
    struct Windowed {
        PixelRect outer, client;
        Decorations decorations;
        int frameWidth = 0, frameHeight = 0;
    } m_windowed;                    // the window's place before it went full screen
    bool m_fittedDecorated = false;  // fitted on its display with its decorations known
    bool m_accelerated = false;
};

}  // namespace eng::sdl
