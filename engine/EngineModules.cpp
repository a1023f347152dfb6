#include "engine/EngineModules.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/data/WebRequest.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Motion.h"

namespace eng {

void RegisterEngineComponents() {
    RegisterCoreComponents();
    RegisterGraphicsComponents();
    RegisterMotionComponents();
    RegisterAudioComponents();
    RegisterUIComponents();
}

void InstallEngineModules(Engine& engine) {
    RegisterEngineComponents();
    InstallUIInput(engine);
    engine.AddFrameStartHook([] { WebRequest::AdvanceFrame(); });
}

EngineWithModules::EngineWithModules(EngineConfig config) : Engine(std::move(config)) { InstallEngineModules(*this); }

}  // namespace eng
