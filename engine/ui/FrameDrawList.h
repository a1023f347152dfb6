#pragma once
// The draw list of a frame, from the cameras' sprites and the canvases: the one place
// where world and UI drawing meet, so it stands above both.
#include <vector>

#include "engine/graphics/DrawList.h"

namespace eng {

class Engine;

// Fills `out` (cleared first) with the frame as the current cameras and canvases show it,
// in the order of engine/ui/DrawOrder.h. Items of a combined alpha of 0 are left out.
// Allocation-free once `out` and the internal buffers have grown to the frame's size.
// Shown: as motion and press feedback move it this frame; AtRest: where everything lies,
// as laid out (what a script asks about).
enum class DrawMotion { Shown, AtRest };
void BuildDrawList(Engine& engine, std::vector<DrawItem>& out, DrawMotion motion = DrawMotion::Shown);

}  // namespace eng
