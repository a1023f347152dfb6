/*
 * Poll empties SDL's queue and sorts what it finds among the helpers. Mouse and finger positions
 * meet in Press, Move and Release, which map them to frame pixels through the window's fit. Press
 * decides who owns the gesture, the hook or PointerInput, and m_pressTaken carries that choice to
 * the moves and the release after it. Window events set m_background, which holds back new presses
 * but not releases.
 */
#include "engine/sdl/window/EventPump.h"

#include <SDL.h>

#include <utility>

#include "engine/core/EngineParts.h"
#include "engine/core/Platform.h"
#include "engine/sdl/window/Window.h"
#include "engine/ui/EventSystem.h"

namespace eng::sdl {

EventPump::EventPump(Engine& engine, Window& window, PumpHooks hooks)
    : m_engine(engine), m_window(window), m_hooks(std::move(hooks)) {}

void EventPump::Press(Vec2 windowPoint) {
    Vec2 p = m_window.Fit().ToFrame(windowPoint);
    m_pressTaken = m_hooks.press && m_hooks.press(p);
    if (!m_pressTaken) PointerInput::Press(p);
}

void EventPump::Release(Vec2 windowPoint) {
    // A taken press swallows one release and clears the flag, so that later moves reach the engine
    // again.
    if (std::exchange(m_pressTaken, false)) return;
    PointerInput::Release(m_window.Fit().ToFrame(windowPoint));
}

void EventPump::Move(Vec2 windowPoint) {
    if (!m_pressTaken) PointerInput::Move(m_window.Fit().ToFrame(windowPoint));
}

void EventPump::OnKey(int key, unsigned short modifiers, bool repeat) {
    // Held down, F11 would otherwise switch full screen back and forth.
    if (repeat) return;
    bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (key == SDLK_F11 || (enter && (modifiers & KMOD_ALT))) {
        m_window.ToggleFullScreen();
    } else if (key == SDLK_ESCAPE) {
        if (m_window.FullScreen()) m_window.ToggleFullScreen();
        else ApplicationOf(m_engine).Quit();
    }
}

void EventPump::OnWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: m_background = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            m_background = false;
            if (m_hooks.exposed) m_hooks.exposed();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            if (m_hooks.exposed) m_hooks.exposed();
            break;
        default: break;
    }
}

void EventPump::Poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: ApplicationOf(m_engine).Quit(); break;
            case SDL_KEYDOWN: OnKey(e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0); break;
            case SDL_WINDOWEVENT: OnWindowEvent(e.window.event); break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events SDL copies from touches are dropped, since the finger cases below
                // already report them.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !m_background)
                    Press({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                // No background check: a press begun before the window was hidden still gets its
                // release.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    Release({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                    Move({float(e.motion.x), float(e.motion.y)});
                break;
            // Fingers come in normalised to the window.
            case SDL_FINGERMOTION: {
                // A second finger's events stop at this id check, so it cannot drag the first
                // one's pointer.
                if (!m_fingerDown || e.tfinger.fingerId != m_finger) break;
                int w = 0, h = 0;
                m_window.OutputSize(w, h);
                // The same output size Fit uses: 0.5 across 800 pixels is 400, which Move then
                // maps to the frame.
                Move({e.tfinger.x * w, e.tfinger.y * h});
                break;
            }
            case SDL_FINGERDOWN: {
                if (m_fingerDown || m_background) break;
                m_fingerDown = true;
                m_finger = e.tfinger.fingerId;
                int w = 0, h = 0;
                m_window.OutputSize(w, h);
                Press({e.tfinger.x * w, e.tfinger.y * h});
                break;
            }
            case SDL_FINGERUP: {
                if (!m_fingerDown || e.tfinger.fingerId != m_finger) break;
                // From here the next finger to land becomes the pointer; one already down does
                // not.
                m_fingerDown = false;
                int w = 0, h = 0;
                m_window.OutputSize(w, h);
                Release({e.tfinger.x * w, e.tfinger.y * h});
                break;
            }
            default: break;
        }
    }
}

}  // namespace eng::sdl
