/*
 * Starts SDL, SDL_image and SDL_ttf in that order and shuts them down in reverse, turning a failed
 * start into an exception.
 */
#include "engine/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace eng::sdl {

void ThrowSdlError(const char* what) { throw SdlError(std::string(what) + ": " + SDL_GetError()); }

SdlSystem::SdlSystem(bool headless) : m_headless(headless) {
    if (headless) {
        // The hints come before SDL_Init, which picks the video driver from them; override
        // priority also beats environment variables.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touch screens report fingers; the mouse copies SDL makes of them would tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) ThrowSdlError("SDL could not start");
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        // A constructor that throws gets no destructor call, so what has started is shut down here
        // by hand.
        SDL_Quit();
        ThrowSdlError("SDL_image could not start");
    }
    if (TTF_Init() != 0) {
        IMG_Quit();
        SDL_Quit();
        ThrowSdlError("SDL_ttf could not start");
    }
}

SdlSystem::~SdlSystem() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace eng::sdl
