#pragma once
// Builds the Basic UI root "UIRoot": a canvas drawn by its own camera "UICamera" (with
// the audio listener), scaled from a 1920 x 1080 landscape reference matched to the
// height, an event system, and the full-canvas layer rectangles BOTTOM, MID and TOP.
#include "engine/core/Handle.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"

namespace Vantrel::Basic_Tovarin {

struct UIRoot {
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::Camera> camera;
};

// Replaces an active "UIRoot" left from an earlier start.
UIRoot BuildUIRoot();

}  // namespace Vantrel::Basic_Tovarin
