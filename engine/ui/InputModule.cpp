#include <memory>

#include "engine/core/EngineParts.h"
#include "engine/core/ErrorSink.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectables.h"

namespace eng {
namespace {

// What the pointer pressed, kept across frames until its release.
struct PointerState {
    bool down = false;
    Ref<Selectable> pressed;
    std::vector<PointerEvent> events;  // the frame's events, taken from the queue
};

bool InputEnabled() {
    EventSystem* es = EventSystem::Current();
    if (!es) return false;
    auto* module = es->Owner().GetComponent<InputModule>();
    return module && module->Enabled();
}

// The pressed look belongs to the button under the finger that it came down on.
void ShowPressed(PointerState& state, bool over) {
    if (Selectable* s = state.pressed.TryGet()) s->SetPressed(over);
}

void Release(PointerState& state) {
    ShowPressed(state, false);
    state.down = false;
    state.pressed.Reset();
}

void ProcessPointerInput(Engine& engine, PointerState& state) {
    auto& queue = PointerInput::Queue();
    if (queue.empty()) return;
    // Take the events first: input queued by a click handler belongs to the next frame.
    state.events.swap(queue);
    if (!InputEnabled()) {
        state.events.clear();
        Release(state);
        return;
    }
    for (size_t i = 0; i < state.events.size(); ++i) {
        const PointerEvent& ev = state.events[i];
        if (ev.kind == PointerEvent::Kind::Move) {
            // Only where the finger ended up in a run of moves counts.
            bool later = i + 1 < state.events.size() && state.events[i + 1].kind == PointerEvent::Kind::Move;
            if (!state.down || later) continue;
            Selectable* target = FindSelectableOf(RaycastUI(engine, ev.screen).object);
            ShowPressed(state, target && state.pressed.TryGet() == target);
            continue;
        }
        Selectable* target = FindSelectableOf(RaycastUI(engine, ev.screen).object);
        if (ev.kind == PointerEvent::Kind::Press) {
            ShowPressed(state, false);
            state.down = true;
            state.pressed = target ? target->SelfRef<Selectable>() : Ref<Selectable>();
            ShowPressed(state, true);
            continue;
        }
        bool click = state.down && target && state.pressed.TryGet() == target && target->IsInteractable();
        Release(state);
        if (click) ErrorsOf(engine).Guarded("click", [target] { target->Click(); });
    }
    state.events.clear();
}

}  // namespace

Selectable* FindSelectableOf(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->Parent()) {
        for (auto& c : o->Components()) {
            auto* s = dynamic_cast<Selectable*>(c.get());
            if (s && s->Enabled() && !s->IsDestroyed()) return s;
        }
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

std::function<void()> UIInputStep(Engine& engine) {
    PointerInput::Queue().clear();
    auto state = std::make_shared<PointerState>();
    return [&engine, state] { ProcessPointerInput(engine, *state); };
}

}  // namespace eng
