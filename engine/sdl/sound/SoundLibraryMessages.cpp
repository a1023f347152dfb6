#include "engine/sdl/sound/SoundLibraryMessages.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace eng::sdl {
#ifdef __EMSCRIPTEN__
void SilenceSoundLibraryMessages() {}  // a web page has no libasound, and no dlopen
#else
namespace {
// libasound's error handler, declared here so that its headers are not needed.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void Quiet(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void SilenceSoundLibraryMessages() {
    // The library SDL loads later is this same one; it stays loaded for the program's life.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&Quiet);
}

#endif

}  // namespace eng::sdl
