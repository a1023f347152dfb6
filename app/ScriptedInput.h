#pragma once
// What a script does to the game through the engine alone: taps through the real input
// path (queued pointer events, clicked in the next frame's input step) and the list of
// the visible buttons and toggles. Each writes its trace lines.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Engine;
}

namespace pastelle {

// Taps the centre of the first visible UI element called `name` (or whose path ends with
// it, when it holds a "/"); returns the point, or nullopt when there is no such element.
std::optional<eng::Vec2> TapNamed(eng::Engine& engine, const std::string& name);
// Taps a screen point, in pixels from the top left.
void TapAt(eng::Engine& engine, eng::Vec2 point);
// One "ui" trace line for every visible button and toggle, in tree order.
void DumpUI(eng::Engine& engine);

}  // namespace pastelle
