#pragma once
// SDL_ttf's functions, from its library opened at run time (LateLibrary): it brings
// FreeType, HarfBuzz and theirs, which need not be loaded before `main`. Opened when the
// first text must be set, on the thread that sets it.
#include <SDL_ttf.h>

#include <string>

#include "engine/sdl/system/LateLibrary.h"

// The SDL_ttf functions the backend calls.
#define PASTELLE_FONT_FUNCTIONS(X)                                                                                     \
    X(TTF_, Init) X(TTF_, OpenFont) X(TTF_, CloseFont) X(TTF_, SetFontWrappedAlign) X(TTF_, RenderUTF8_Blended_Wrapped)

namespace eng::sdl {

struct FontLibrary {
    PASTELLE_FONT_FUNCTIONS(PASTELLE_LATE_POINTER)
    bool Find([[maybe_unused]] LateLibrary& library) { return true PASTELLE_FONT_FUNCTIONS(PASTELLE_LATE_FIND); }
    // Started once, for the run: never stopped, whatever SDL does meanwhile; what it
    // keeps goes with the process.
    bool Start(std::string& whyNot);

    static constexpr const char* kFile = "libSDL2_ttf-2.0.so.0";

    // The functions, opening the library on first use; nullptr when it cannot be used,
    // which is said once and left as SDL's error. Safe from any thread.
    static const FontLibrary* Get();
};

}  // namespace eng::sdl
