#pragma once
// What a script does to the game through the engine alone: taps through the real input
// path (queued pointer events, clicked in the next frame's input step) and the list of
// the visible buttons and toggles. Each writes its trace lines.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Engine;
}

namespace pastelle {

// The centre of the first visible UI element called `name` (or whose path ends with it,
// when it holds a "/"); nullopt when there is no such element.
std::optional<eng::Vec2> TapPointOf(eng::Engine& engine, const std::string& name);
// Taps a screen point, in pixels from the top left; `target` is the name the script gave.
void TapAt(eng::Engine& engine, const std::string* target, eng::Vec2 point);
// Traces a tap that a view of the player's own, `hit`, took before the game could.
void TraceTakenTap(const std::string* target, eng::Vec2 point, const char* hit);
// One "ui" trace line for every visible button and toggle, in tree order, then one for
// each of the player's own views that can be tapped (as buttons).
void DumpUI(eng::Engine& engine, const std::vector<std::pair<const char*, eng::Rect>>& ownViews = {});

}  // namespace pastelle
