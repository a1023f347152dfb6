/*
 * Keeps one process-wide list of waiting pointer events, which the input calls append to in call
 * order and the step in InputModule.cpp empties.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/EngineParts.h"
#include "engine/core/Objects.h"

namespace eng {

// Without a current engine there is nothing to search.
EventSystem* EventSystem::Current() { return TryCurrentEngine() ? Objects::FindFirst<EventSystem>() : nullptr; }

std::vector<PointerEvent>& PointerInput::Queue() {
    static std::vector<PointerEvent> queue;
    return queue;
}

void PointerInput::Press(Vec2 screen) { Queue().push_back({PointerEvent::Kind::Press, screen}); }
void PointerInput::Release(Vec2 screen) { Queue().push_back({PointerEvent::Kind::Release, screen}); }
void PointerInput::Move(Vec2 screen) { Queue().push_back({PointerEvent::Kind::Move, screen}); }
void PointerInput::Tap(Vec2 screen) {
    Press(screen);
    Release(screen);
}

}  // namespace eng
