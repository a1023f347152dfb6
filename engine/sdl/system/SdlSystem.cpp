/*
 * Brings up SDL's video and events in the constructor and shuts all of SDL down in the destructor;
 * audio is left to SdlMixer, which starts that subsystem itself.
 */
#include "engine/sdl/system/SdlSystem.h"

#include <SDL.h>

#include <string>

namespace eng::sdl {

void ThrowSdlError(const char* what) { throw SdlError(std::string(what) + ": " + SDL_GetError()); }

SdlSystem::SdlSystem(bool headless) : m_headless(headless) {
    // Set before SDL_Init, which picks the drivers; override priority wins over environment
    // variables of the same names.
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touch screens report fingers; the mouse copies SDL makes of them would tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) ThrowSdlError("SDL could not start");
}

SdlSystem::~SdlSystem() { SDL_Quit(); }

}  // namespace eng::sdl
