/*
 * Drains SDL's event queue and passes on what concerns the single pointer or quitting. Mouse and
 * touch share PointerInput, and m_finger with m_fingerDown keeps track of the finger that is the
 * pointer from one Poll to the next.
 */
#include "engine/sdl/EventPump.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/sdl/Window.h"
#include "engine/ui/EventSystem.h"

namespace eng::sdl {

EventPump::EventPump(Engine& engine, const Window& window, std::function<void(Vec2)> onPress)
    : m_engine(engine), m_window(window), m_onPress(std::move(onPress)) {}

void EventPump::Poll() {
    auto press = [&](Vec2 p) {
        if (m_onPress) m_onPress(p);
        PointerInput::Press(p);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: m_engine.GetApplication().Quit(); break;
            case SDL_KEYDOWN:
                // Key repeats are left out, so holding Esc asks to quit once.
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) m_engine.GetApplication().Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report a touch as a mouse event, marked with SDL_TOUCH_MOUSEID.
                // Without this test one tap could press twice, here and as a finger.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    press({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    PointerInput::Release({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                // Movement with the left button up isn't passed on, so hovering doesn't move the
                // pointer.
                if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                    PointerInput::Move({float(e.motion.x), float(e.motion.y)});
                break;
            // Fingers come in normalised to the window.
            case SDL_FINGERMOTION:
                // A finger at x 0.5 in a window 800 wide is at pixel 400.
                if (m_fingerDown && e.tfinger.fingerId == m_finger)
                    PointerInput::Move({e.tfinger.x * m_window.Width(), e.tfinger.y * m_window.Height()});
                break;
            case SDL_FINGERDOWN:
                // Further fingers are ignored while one is down.
                if (m_fingerDown) break;
                m_fingerDown = true;
                m_finger = e.tfinger.fingerId;
                press({e.tfinger.x * m_window.Width(), e.tfinger.y * m_window.Height()});
                break;
            case SDL_FINGERUP:
                // Another finger lifting leaves the pointer pressed. Once the tracked finger
                // lifts, one still resting on the screen doesn't take over; the next finger to
                // come down does.
                if (!m_fingerDown || e.tfinger.fingerId != m_finger) break;
                m_fingerDown = false;
                PointerInput::Release({e.tfinger.x * m_window.Width(), e.tfinger.y * m_window.Height()});
                break;
            default: break;
        }
    }
}

}  // namespace eng::sdl
