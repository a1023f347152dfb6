#pragma once
// The buttons and toggles on the screen (active, with a combined canvas-group alpha above
// 0), in tree order, with their screen rectangles: what a script's "dump" lists, and what
// the simulated host keeps its banner off.
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Engine;
class SceneObject;
}  // namespace eng

namespace pastelle {

struct VisibleButton {
    const eng::SceneObject* object;
    const char* kind;  // "button" or "toggle"
    eng::Rect rect;    // screen pixels from the top left
    bool interactable;
};

std::vector<VisibleButton> VisibleButtons(eng::Engine& engine);

}  // namespace pastelle
