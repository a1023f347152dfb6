#include "engine/sdl/window/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/pictures/ImageLibrary.h"
#include "engine/sdl/system/SdlSystem.h"
#include "engine/sdl/window/CanvasFrame.h"

namespace eng::sdl {
namespace {
// In a web page the page fits the canvas to the browser's window itself: there the
// window keeps the game's screen size, as a headless one does.
#ifdef __EMSCRIPTEN__
constexpr bool kOnADesktop = false;
#else
constexpr bool kOnADesktop = true;
#endif
}  // namespace

Window::Window(const std::string& title, int width, int height, bool headless)
    : m_width(width), m_height(height), m_desktop(kOnADesktop && !headless) {
    Uint32 flags = m_desktop ? SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE
        : headless           ? SDL_WINDOW_HIDDEN
                             : SDL_WINDOW_SHOWN;
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!m_window) ThrowSdlError("the window could not be made");
#ifdef __EMSCRIPTEN__
    // Software, painting into the pixels the canvas is given (CanvasFrame), not into the
    // window's own surface, which SDL then copies to the canvas pixel by pixel.
    m_canvas = std::make_unique<CanvasFrame>(width, height);
    if (m_canvas->Surface()) m_renderer = SDL_CreateSoftwareRenderer(m_canvas->Surface());
#else
    if (!headless) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    m_accelerated = m_renderer != nullptr;
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
#endif
    if (!m_renderer) {
        SDL_DestroyWindow(m_window);
        ThrowSdlError("no renderer for the window");
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    if (m_desktop) {
        // After the renderer, which may make the window anew; decorations are known once
        // it is shown, and it is then made to fit its display.
        SDL_ShowWindow(m_window);
        Decorations decorations = CurrentDecorations();
        m_fittedDecorated = decorations != Decorations{};
        PixelRect outer = Outer();
        MoveTo(PlaceWindow(outer, outer.width, outer.height, Usable()), decorations);
    }
}

Window::~Window() {
    SDL_DestroyRenderer(m_renderer);
    m_canvas.reset();
    SDL_DestroyWindow(m_window);
}

bool Window::PaintsFrameDirectly(int width, int height) const {
#ifdef __EMSCRIPTEN__
    const SDL_Surface* shown = m_canvas->Surface();
    return shown->w == width && shown->h == height;
#else
    (void)width;
    (void)height;
    return Fit().Identity();
#endif
}

std::uint32_t Window::FrameFormat() const {
#ifdef __EMSCRIPTEN__
    return CanvasFrame::Format();
#else
    return SDL_PIXELFORMAT_ARGB8888;
#endif
}

void Window::ShowFrame(SDL_Texture* frame, const PixelRect& changed) {
#ifdef __EMSCRIPTEN__
    m_canvas->Show(m_renderer, frame, m_width, m_height, changed);
#else
    (void)frame;
    (void)changed;
#endif
}

void Window::OutputSize(int& width, int& height) const {
#ifdef __EMSCRIPTEN__
    // The canvas has the game's screen size; the page scales it.
    width = m_width;
    height = m_height;
#else
    // The window's own, whatever the renderer draws into at the moment.
    SDL_GetWindowSizeInPixels(m_window, &width, &height);
#endif
}

WindowFit Window::Fit() const {
    int w = 0, h = 0;
    OutputSize(w, h);
    return WindowFit(m_width, m_height, w, h);
}

void Window::SetIcon(std::string_view svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const ImageLibrary* img = rw ? ImageLibrary::Get() : nullptr;
    SDL_Surface* icon = img ? img->LoadSizedSVG_RW(rw, kIconSide, kIconSide) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!icon) return;
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
}

bool Window::FullScreen() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::ToggleFullScreen() {
    if (!m_desktop) return;
    if (!FullScreen()) {
        m_windowed = {Outer(), ClientSize(), CurrentDecorations(), m_width, m_height};
        SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(m_window, 0);
    // The game turned its screen meanwhile: the window comes back turned, as it would
    // have turned had it been a window all along, with the decorations it had (the window
    // manager gives them back only later).
    if (m_windowed.frameWidth != m_width || m_windowed.frameHeight != m_height)
        Turn(m_windowed.outer, m_windowed.client, m_windowed.decorations, m_windowed.frameWidth, m_windowed.frameHeight,
            m_width, m_height);
}

Window::Decorations Window::CurrentDecorations() const {
    Decorations d;
    SDL_GetWindowBordersSize(m_window, &d.top, &d.left, &d.bottom, &d.right);  // stays 0 where unknown
    return d;
}

PixelRect Window::Outer() const {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    SDL_GetWindowSize(m_window, &w, &h);
    Decorations d = CurrentDecorations();
    return {x - d.left, y - d.top, w + d.left + d.right, h + d.top + d.bottom};
}

PixelRect Window::Usable() const {
    SDL_Rect r{0, 0, 0, 0};
    int display = std::max(0, SDL_GetWindowDisplayIndex(m_window));
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) SDL_GetDisplayBounds(display, &r);
    return {r.x, r.y, r.w, r.h};
}

void Window::MoveTo(const PixelRect& outer, const Decorations& d) {
    SDL_SetWindowSize(
        m_window, std::max(1, outer.width - d.left - d.right), std::max(1, outer.height - d.top - d.bottom));
    SDL_SetWindowPosition(m_window, outer.x + d.left, outer.y + d.top);
}

PixelRect Window::ClientSize() const {
    PixelRect r;
    SDL_GetWindowSize(m_window, &r.width, &r.height);
    return r;
}

void Window::Turn(const PixelRect& outer, const PixelRect& client, const Decorations& decorations, int fromWidth,
    int fromHeight, int width, int height) {
    // At the scale the frame is shown, about the window's centre.
    double scale = double(WindowFit(fromWidth, fromHeight, client.width, client.height).Frame().width) / fromWidth;
    int decorationsWide = outer.width - client.width, decorationsHigh = outer.height - client.height;
    MoveTo(PlaceWindow(outer, int(width * scale + 0.5) + decorationsWide, int(height * scale + 0.5) + decorationsHigh,
               Usable()),
        decorations);
}

void Window::RefitForDecorations() {
    if (m_fittedDecorated ||
        (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0)
        return;
    Decorations now = CurrentDecorations();
    if (now == Decorations{}) return;
    m_fittedDecorated = true;
    PixelRect outer = Outer(), placed = PlaceWindow(outer, outer.width, outer.height, Usable());
    if (placed != outer) MoveTo(placed, now);
}

void Window::FollowSize(int width, int height) {
    if (m_desktop) RefitForDecorations();
    if (width == m_width && height == m_height) return;
    if (!m_desktop) SDL_SetWindowSize(m_window, width, height);
    else if ((SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) == 0)
        Turn(Outer(), ClientSize(), CurrentDecorations(), m_width, m_height, width, height);
    m_width = width;
    m_height = height;
}

}  // namespace eng::sdl
