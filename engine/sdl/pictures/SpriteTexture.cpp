/*
 * Chooses a texture access from the renderer's flags; a renderer whose query fails gets static
 * textures, like a hardware one.
 */
#include "engine/sdl/pictures/SpriteTexture.h"

#include <SDL.h>

namespace eng::sdl {

int TextureAccessOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

}  // namespace eng::sdl
