#pragma once
// Buttons and toggles. A press and release on the same topmost hit makes a click when
// that hit belongs to an interactable button or toggle (its own flag and its canvas
// groups' combined interactable switch).
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/ui/SelectableTransition.h"

namespace eng {

class Graphic;

class Selectable : public Component {
public:
    Selectable() { AddRole(ComponentRole::Selectable); }
    bool interactable = true;
    ColorTintTransition transition;
    // Its own flag and the canvas groups above it allow interaction.
    bool IsInteractable() const;
    // What a click on it does (the input module calls it for an interactable one).
    virtual void Click() {}

    // Whether a finger is down on it and still over it (the input module keeps this).
    bool IsPressed() const { return m_pressed; }
    void SetPressed(bool pressed);
    // How it is drawn now; `groupsInteractable`: the combined switch of the canvas groups
    // above it, which the drawing walk already knows.
    SelectableLook Look(bool groupsInteractable) const;

private:
    bool m_pressed = false;
    double m_releasedAt = -1e9;  // unscaled seconds
};

class Button : public Selectable {
public:
    Delegate<> onClick;
    // What a click does: calls every click listener.
    void Click() override;
};

class Toggle : public Selectable {
public:
    Delegate<bool> onValueChanged;
    bool IsOn() const { return m_isOn; }
    // Sets the state; listeners hear of a change (and only of a change).
    void SetIsOn(bool on);
    // Sets the state without telling the listeners (a change is still traced).
    void SetIsOnWithoutNotify(bool on);
    // What a click does: flips the state.
    void Click() override { SetIsOn(!m_isOn); }
    // Shown while the toggle is on and hidden while it is off (a check mark, a lit switch),
    // so that every change of state is visible.
    Ref<Graphic> graphic;
    void Awake() override { ShowState(); }

private:
    void TraceValue() const;
    void ShowState() const;
    bool m_isOn = true;
};

}  // namespace eng
