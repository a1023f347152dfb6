/*
 * Declares the component kinds first, then gives the engine an input step built for that engine
 * and a hook run at each frame's start.
 */
#include "engine/EngineModules.h"

#include "engine/data/WebRequest.h"
#include "engine/ui/EventSystem.h"

namespace eng {

void InstallEngineModules(Engine& engine) {
    RegisterEngineComponents();
    engine.SetInputStep(UIInputStep(engine));
    engine.AddFrameStartHook([] { WebRequest::AdvanceFrame(); });
}

EngineWithModules::EngineWithModules(EngineConfig config) : Engine(std::move(config)) { InstallEngineModules(*this); }

}  // namespace eng
