#pragma once
// SDL_image's functions, from its library opened at run time (LateLibrary): it brings
// the PNG, JPEG, TIFF and WebP decoders and theirs, which a start with every picture cached
// on disk (PictureCache) needs none of. Opened when the first picture must be rasterized
// or decoded, or a screenshot written, on the thread that needs it.
#include <SDL_image.h>

#include <string>

#include "engine/sdl/system/LateLibrary.h"

// The SDL_image functions the backend calls.
#define PASTELLE_IMAGE_FUNCTIONS(X)                                                                                    \
    X(IMG_, Init) X(IMG_, Linked_Version) X(IMG_, Load) X(IMG_, LoadSizedSVG_RW) X(IMG_, SavePNG)

namespace eng::sdl {

struct ImageLibrary {
    PASTELLE_IMAGE_FUNCTIONS(PASTELLE_LATE_POINTER)
    bool Find([[maybe_unused]] LateLibrary& library) { return true PASTELLE_IMAGE_FUNCTIONS(PASTELLE_LATE_FIND); }
    // Started once, for the run: never stopped, whatever SDL does meanwhile; what it
    // keeps goes with the process.
    bool Start(std::string& whyNot);

    static constexpr const char* kFile = "libSDL2_image-2.0.so.0";

    // The functions, opening the library on first use; nullptr when it cannot be used,
    // which is said once and left as SDL's error. Safe from any thread.
    static const ImageLibrary* Get();
};

}  // namespace eng::sdl
