#pragma once
// Taps for tests, through the real input path: a press and release queued at a screen
// point, turned into a click (or swallowed) by the ray caster and the input module in
// the next frame's input step.
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TestEngine.h"

// Taps the centre of the first visible UI element named `name` (or whose path ends with
// it, when it holds a "/") and steps one frame. False, and no frame, when there is none.
inline bool TapUI(TestEngine& engine, std::string_view name) {
    eng::SceneObject* target = eng::FindVisibleUI(engine, name);
    if (!target) return false;
    eng::PointerInput::Tap(eng::ScreenRectOf(*target).Center());
    engine.Step();
    return true;
}

// Taps a screen point (pixels from the top left) and steps one frame.
inline void TapAt(TestEngine& engine, eng::Vec2 screen) {
    eng::PointerInput::Tap(screen);
    engine.Step();
}
