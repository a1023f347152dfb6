#include "engine/sdl/pictures/ImageLibrary.h"

#include <SDL.h>

namespace eng::sdl {

bool ImageLibrary::Start(std::string& whyNot) {
    if ((Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        whyNot = std::string("SDL_image could not start: ") + SDL_GetError();
        return false;
    }
    // Pictures cached on disk are named by the version built against, known before the
    // library is opened (PictureCache::EntryName); another one may draw them otherwise.
    const SDL_version* v = Linked_Version();
    if (v->major != SDL_IMAGE_MAJOR_VERSION || v->minor != SDL_IMAGE_MINOR_VERSION || v->patch != SDL_IMAGE_PATCHLEVEL)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
            "%s is SDL_image %d.%d.%d, built with %d.%d.%d: rebuild, or pictures cached on disk may be drawn "
            "slightly otherwise",
            kFile, v->major, v->minor, v->patch, SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION,
            SDL_IMAGE_PATCHLEVEL);
    return true;
}

const ImageLibrary* ImageLibrary::Get() { return LateLoadOrSay<ImageLibrary>("pictures are not drawn nor saved"); }

}  // namespace eng::sdl
