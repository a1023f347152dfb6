#pragma once
// Wires the engine's parts above the core (graphics, audio, UI, data) into an engine:
// declares their component kinds, installs the UI's input step and advances the data
// part's GET requests each frame. The core knows none of them; a program builds an
// EngineWithModules, a test of the core alone a plain Engine.
#include "engine/EngineComponents.h"
#include "engine/core/Engine.h"

namespace eng {

void InstallEngineModules(Engine& engine);

// An engine with every part installed, from its construction on.
class EngineWithModules : public Engine {
public:
    explicit EngineWithModules(EngineConfig config = {});
};

}  // namespace eng
