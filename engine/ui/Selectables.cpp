/*
 * Keeps the pressed and on/off state of buttons and toggles and derives what they show: SetPressed
 * stamps the release time that Look measures from, and SetIsOn stores, traces and shows a new
 * value before telling its listeners.
 */
#include "engine/ui/Selectables.h"

#include "engine/core/EngineConfig.h"
#include "engine/core/EngineParts.h"
#include "engine/core/FrameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

namespace eng {

bool Selectable::IsInteractable() const { return interactable && CombinedGroupState(Owner()).interactable; }

void Selectable::SetPressed(bool pressed) {
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    if (!pressed) m_releasedAt = ClockOf(Owner().GetEngine()).RealTime();
}

SelectableLook Selectable::Look(bool groupsInteractable) const {
    Engine& engine = Owner().GetEngine();
    // The caller passes in the groups' state, so drawing need not combine it again for each
    // control.
    return transition.LookFor(interactable && groupsInteractable, m_pressed, ClockOf(engine).RealTime() - m_releasedAt,
        !ConfigOf(engine).reducedMotion);
}

void Button::Click() { onClick.Invoke(); }

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn) return;
    // Stored before the listeners run, so a handler setting the same value returns at the check
    // above.
    m_isOn = on;
    TraceValue();
    ShowState();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    if (on == m_isOn) return;
    m_isOn = on;
    TraceValue();
    ShowState();
}

void Toggle::ShowState() const {
    if (Graphic* g = graphic.TryGet()) g->Owner().SetActive(m_isOn);
}

void Toggle::TraceValue() const {
    if (Trace::On()) TraceEvent("toggle").Str("obj", Owner().Path()).Bool("value", m_isOn);
}

}  // namespace eng
