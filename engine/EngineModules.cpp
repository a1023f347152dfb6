/*
 * Registers component kinds module by module, core first, which needs no engine object; the UI
 * input is then installed on the engine passed in.
 */
#include "engine/EngineModules.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/EventSystem.h"

namespace eng {

void RegisterEngineComponents() {
    RegisterCoreComponents();
    RegisterGraphicsComponents();
    RegisterAudioComponents();
    RegisterUIComponents();
}

void InstallEngineModules(Engine& engine) {
    RegisterEngineComponents();
    InstallUIInput(engine);
}

}  // namespace eng
