#pragma once
// Turns SDL's events into the engine's input and the window's own controls. The mouse's
// left button and fingers on a touch screen (the first finger down) become pointer
// presses and releases in the frame's pixels, mapped back through the window's fit;
// F11 and Alt+Enter switch full screen; Esc leaves full screen, or else asks the
// application to quit, as closing the window does. A minimised or hidden window is in
// the background until it is shown again.
#include <functional>

#include "engine/core/Math.h"

namespace eng {
class Engine;
}

namespace eng::sdl {

class Window;

struct PumpHooks {
    // Hears of every press before the engine does; returns true when it took the press
    // (the player's own views over the frame), which then, with its release, never
    // reaches the game.
    std::function<bool(Vec2)> press;
    // The window's contents must be shown again.
    std::function<void()> exposed;
};

class EventPump {
public:
    // The window must outlive the pump.
    EventPump(Engine& engine, Window& window, PumpHooks hooks = {});

    // Handles every waiting event.
    void Poll();
    // Minimised or hidden: the game should stand still and be silent.
    bool InBackground() const { return m_background; }

private:
    void Press(Vec2 windowPoint);
    void Release(Vec2 windowPoint);
    void Move(Vec2 windowPoint);
    void OnKey(int key, unsigned short modifiers, bool repeat);
    void OnWindowEvent(int event);

    Engine& m_engine;
    Window& m_window;
    PumpHooks m_hooks;
    // The engine has one pointer: the first finger down is it until it lifts.
    long long m_finger = -1;
    bool m_fingerDown = false;
    bool m_pressTaken = false;  // the press now down went to the player, not the game
    bool m_background = false;
};

}  // namespace eng::sdl
