#include "engine/sdl/system/LateLibrary.h"

#include <SDL.h>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace eng::sdl {

#ifdef __EMSCRIPTEN__
// The page has no libraries to open: they are linked into its program.
bool LateLibrary::OpenFile() { return true; }
void* LateLibrary::Symbol(const char*) { return nullptr; }
#else
bool LateLibrary::OpenFile() {
    // Local: its symbols stay out of the process's namespace; the SDL it needs is the one
    // already loaded.
    m_handle = dlopen(m_file, RTLD_NOW | RTLD_LOCAL);
    if (m_handle) return true;
    const char* e = dlerror();
    m_whyNot = std::string(m_file) + " cannot be loaded: " + (e ? e : "unknown error");
    return false;
}

void* LateLibrary::Symbol(const char* name) {
    void* f = dlsym(m_handle, name);
    if (!f) m_whyNot = std::string(m_file) + " has no " + name;
    return f;
}
#endif

void LateLibrary::SayWhyNot(const char* without) {
    SDL_SetError("%s", m_whyNot.c_str());
    if (!m_said.exchange(true)) SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", without, m_whyNot.c_str());
}

}  // namespace eng::sdl
