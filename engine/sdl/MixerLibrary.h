#pragma once
// SDL_mixer's functions, from its library opened at run time rather than linked: the
// library brings others (synthesizers, sound servers, decoders) that would all be loaded
// and relocated before `main`, for a mixer the player can do without for a few frames.
// The player loads it on a helper thread; whoever asks first does the work, the others
// wait for it. Once loaded the library is never closed. The web build links it instead.
#include <SDL_mixer.h>

#include <string>

// The SDL_mixer functions the backend calls, without their "Mix_" prefix.
#define PASTELLE_MIXER_FUNCTIONS(X)                                                                            \
    X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(LoadWAV) X(FreeChunk) X(PlayChannel)      \
    X(HaltChannel) X(Pause) X(Resume) X(Volume) X(Playing) X(LoadMUS) X(FreeMusic) X(PlayMusic) X(HaltMusic) \
    X(PauseMusic) X(ResumeMusic) X(VolumeMusic) X(PlayingMusic) X(Paused) X(PausedMusic)

namespace eng::sdl {

struct MixerLibrary {
#define PASTELLE_MIXER_POINTER(name) decltype(&Mix_##name) name = nullptr;
    PASTELLE_MIXER_FUNCTIONS(PASTELLE_MIXER_POINTER)
#undef PASTELLE_MIXER_POINTER

    static constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

    // The functions, loading the library if no one has yet (or waiting while another thread
    // does); nullptr when the library or one of its functions is missing, with the reason
    // in `whyNot`. Safe from any thread.
    static const MixerLibrary* Load(std::string& whyNot);
    // Whether loading has ended, either way; never waits.
    static bool LoadEnded();
};

}  // namespace eng::sdl
