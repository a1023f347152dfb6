#pragma once
// Keeps a UI rectangle in one shape, whatever the shape of the screen. A background that
// envelops its parent covers all of it, running past two of its edges, instead of being
// stretched out of shape; a picture that fits in its parent shows whole, centred on the
// rectangle's pivot. Applied whenever the UI is laid out, so it follows any screen size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class AspectMode {
    None,                 // the rectangle as its anchors and offsets place it
    WidthControlsHeight,  // their width; the height follows from it
    HeightControlsWidth,  // their height; the width follows from it
    FitInParent,          // the largest rectangle of the shape inside the parent
    EnvelopeParent,       // the smallest rectangle of the shape that covers the parent
};

class AspectRatioFitter : public Component {
public:
    AspectRatioFitter() { AddRole(ComponentRole::LayoutFitter); }
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f;  // width / height

    // The rectangle `placed` (where the anchors and offsets put it in `parent`), in the
    // fitter's shape; the rectangle's pivot stays where it was, or, in the modes that
    // fill the parent, lies on the parent's point at that pivot.
    Rect Fit(const Rect& placed, const Rect& parent, Vec2 pivot) const;
};

}  // namespace eng
