#pragma once
// SDL_mixer's functions, from its library opened at run time (LateLibrary): it brings
// synthesizers, sound servers and decoders, for a mixer the player can do without for a
// few frames. The player loads it on a helper thread once the first frame is shown.
#include <SDL_mixer.h>

#include <string>

#include "engine/sdl/system/LateLibrary.h"

// The SDL_mixer functions the backend calls.
#define PASTELLE_MIXER_FUNCTIONS(X)                                                                                    \
    X(Mix_, Init)                                                                                                      \
    X(Mix_, Quit) X(Mix_, OpenAudio) X(Mix_, CloseAudio) X(Mix_, AllocateChannels) X(Mix_, LoadWAV) X(Mix_, FreeChunk) \
        X(Mix_, PlayChannel) X(Mix_, HaltChannel) X(Mix_, Pause) X(Mix_, Resume) X(Mix_, Volume) X(Mix_, Playing)      \
            X(Mix_, LoadMUS) X(Mix_, FreeMusic) X(Mix_, PlayMusic) X(Mix_, HaltMusic) X(Mix_, PauseMusic)              \
                X(Mix_, ResumeMusic) X(Mix_, VolumeMusic) X(Mix_, PlayingMusic) X(Mix_, Paused) X(Mix_, PausedMusic)

namespace eng::sdl {

struct MixerLibrary {
    PASTELLE_MIXER_FUNCTIONS(PASTELLE_LATE_POINTER)
    bool Find([[maybe_unused]] LateLibrary& library) { return true PASTELLE_MIXER_FUNCTIONS(PASTELLE_LATE_FIND); }

    static constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

    // The functions, loading the library if no one has yet (or waiting while another
    // thread does); nullptr when it cannot be used, with the reason in `whyNot`.
    static const MixerLibrary* Load(std::string& whyNot) { return LateLoad<MixerLibrary>(whyNot); }
    // Whether loading has ended, either way; never waits.
    static bool LoadEnded() { return LateLoadEnded<MixerLibrary>(); }
};

}  // namespace eng::sdl
