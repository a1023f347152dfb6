#pragma once
// The UI root both frameworks build at their start, "UIRoot": a canvas drawn by a camera,
// with a ray caster and a scaler, an event system with its input module, and one
// rectangle a layer stretched over the whole canvas (later layers draw over earlier ones).
// Each framework gives its own reference size, matching and sorting order, and sees to
// the camera.
#include <initializer_list>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace eng {

class Engine;

struct UIRootLook {
    Vec2 referenceResolution;
    ScreenMatchMode match = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;  // for MatchWidthOrHeight: 0 width, 1 height
    int sortingOrder = 0;
};

// Replaces an active "UIRoot" left from an earlier start (at the end of the frame) and
// gives the new root's canvas.
Canvas& MakeUIRoot(Engine& engine, const UIRootLook& look, std::initializer_list<const char*> layers);

}  // namespace eng
