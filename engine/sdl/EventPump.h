#pragma once
// Turns SDL's events into the engine's input: the mouse's left button and fingers on a
// touch screen (the first finger down) become pointer presses and releases in screen pixels; Esc and closing
// the window ask the application to quit.
#include <functional>

#include "engine/core/Math.h"

namespace eng {
class Engine;
}

namespace eng::sdl {

class Window;

class EventPump {
public:
    // `onPress` hears of every press before the engine does (the player dismisses its
    // notice with it). The window must outlive the pump.
    EventPump(Engine& engine, const Window& window, std::function<void(Vec2)> onPress = {});

    // Handles every waiting event.
    void Poll();

private:
    Engine& m_engine;
    const Window& m_window;
    std::function<void(Vec2)> m_onPress;
    // The engine has one pointer: the first finger down is it until it lifts.
    long long m_finger = -1;
    bool m_fingerDown = false;
};

}  // namespace eng::sdl
