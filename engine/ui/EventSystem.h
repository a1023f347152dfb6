#pragma once
// Turning pointer input into clicks.
//
// The backend (or a test) queues presses and releases at screen points through
// PointerInput; in the input step of the next frame the event system's input module
// ray-casts each against the canvases with a GraphicRaycaster, topmost first, and makes
// a click when press and release hit the same interactable button or toggle. A hit on a
// visible but non-interactable panel is swallowed. Without an event system that has an
// input module (both enabled, on an active object) input is dropped.
//
// While a finger is down on a button or toggle that button shows itself pressed; moves
// of the finger (PointerInput::Move) take that away when it slides off and give it back
// when it slides on again.
//
// The "same button" rule compares the buttons or toggles found for the press and for the
// release (the nearest one on the hit object or above it, up to its canvas), so a finger
// that slides from a button's icon to its label still clicks it.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Engine;
class SceneObject;
class Selectable;

// Hit-tests the graphics of its canvas.
class GraphicRaycaster : public Component {};

class EventSystem : public Component {
public:
    // The first enabled event system on an active object of the current engine, or nullptr.
    static EventSystem* Current();
};

// The module that turns touches and mouse clicks into UI events; it works on the
// object of the event system.
class InputModule : public Component {};

struct PointerEvent {
    enum class Kind { Press, Move, Release } kind;
    Vec2 screen;  // pixels, origin top left
};

class PointerInput {
public:
    static void Press(Vec2 screen);
    static void Release(Vec2 screen);
    // The finger, held down, is now at `screen`.
    static void Move(Vec2 screen);
    // Press and release at one point (one click, processed in the next frame's input step).
    static void Tap(Vec2 screen);
    // Waiting events; the input step empties it. A new engine starts with it empty.
    static std::vector<PointerEvent>& Queue();
};

struct RaycastHit {
    SceneObject* object = nullptr;  // the graphic hit (topmost)
};
// The topmost graphic at a screen point among canvases with a ray caster; hidden objects,
// objects under groups that do not block rays, and graphics that are not ray targets are
// passed through.
RaycastHit RaycastUI(Engine& engine, Vec2 screen);

// The engine's input step for the UI (it runs once a frame): the pointer's queued events
// become presses and clicks through the ray caster. Input queued before it is dropped.
std::function<void()> UIInputStep(Engine& engine);
// The nearest enabled button or toggle on `hit` or above it, up to its canvas; nullptr
// when there is none.
Selectable* FindSelectableOf(SceneObject* hit);

// The first visible UI element whose object name is `name`, or whose path ends with it
// when it holds a "/". Visible: active in the hierarchy, combined group alpha above 0.
SceneObject* FindVisibleUI(Engine& engine, std::string_view name);

void RegisterUIComponents();

}  // namespace eng
