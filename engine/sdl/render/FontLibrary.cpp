/*
 * Starts SDL_ttf through its late-found Init, passing SDL's error text back as the reason when
 * that fails.
 */
#include "engine/sdl/render/FontLibrary.h"

#include <SDL.h>

namespace eng::sdl {

bool FontLibrary::Start(std::string& whyNot) {
    if (Init() == 0) return true;
    whyNot = std::string("SDL_ttf could not start: ") + SDL_GetError();
    return false;
}

const FontLibrary* FontLibrary::Get() { return LateLoadOrSay<FontLibrary>("texts are not drawn"); }

}  // namespace eng::sdl
