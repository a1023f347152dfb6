#include "engine/sdl/MixerLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <atomic>
#include <mutex>

namespace eng::sdl {
namespace {

struct Loaded {
    MixerLibrary functions;
    std::string whyNot;  // empty: loaded
};

std::atomic<bool> g_loadEnded{false};

#ifdef __EMSCRIPTEN__
// The page has no libraries to open: SDL_mixer is linked into its program.
Loaded Open() {
    Loaded l;
#define PASTELLE_MIXER_LINKED(name) l.functions.name = &Mix_##name;
    PASTELLE_MIXER_FUNCTIONS(PASTELLE_MIXER_LINKED)
#undef PASTELLE_MIXER_LINKED
    return l;
}
#else
template <typename F>
bool Resolve(void* library, const char* name, F& into, std::string& whyNot) {
    into = reinterpret_cast<F>(dlsym(library, name));
    if (!into) whyNot = std::string(MixerLibrary::kFile) + " has no " + name;
    return into != nullptr;
}

Loaded Open() {
    Loaded l;
    // Local: its symbols stay out of the process's namespace; the SDL it needs is the one
    // already loaded.
    void* library = dlopen(MixerLibrary::kFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* e = dlerror();
        l.whyNot = std::string(MixerLibrary::kFile) + " cannot be loaded: " + (e ? e : "unknown error");
        return l;
    }
#define PASTELLE_MIXER_RESOLVE(name) &&Resolve(library, "Mix_" #name, l.functions.name, l.whyNot)
    [[maybe_unused]] bool all = true PASTELLE_MIXER_FUNCTIONS(PASTELLE_MIXER_RESOLVE);
#undef PASTELLE_MIXER_RESOLVE
    return l;
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& whyNot) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] {
        loaded = Open();
        g_loadEnded.store(true, std::memory_order_release);
    });
    if (!loaded.whyNot.empty()) {
        whyNot = loaded.whyNot;
        return nullptr;
    }
    return &loaded.functions;
}

bool MixerLibrary::LoadEnded() { return g_loadEnded.load(std::memory_order_acquire); }

}  // namespace eng::sdl
