/*
 * Gathers the registration of the core, graphics, motion, audio and UI components, so that callers
 * need only one call.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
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

}  // namespace eng
