#pragma once
// The interface through which audio state is sounded. The engine keeps the state (what
// plays, where it is); a mixer makes it audible: SDL_mixer in the backend, a recording
// fake in tests. With no mixer installed audio is silent but its state still advances.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip;

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // A voice is one playing sound: a source's own clip, or one play-once effect.
    virtual void Start(uint64_t voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual void SetPaused(uint64_t voice, bool paused) = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;

    static void Install(std::shared_ptr<AudioMixer> mixer);
    static AudioMixer* Installed();
};

// Records every call as a line, e.g. "start 3 Button loop=0 vol=1".
class RecordingMixer : public AudioMixer {
public:
    void Start(uint64_t voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(uint64_t voice) override;
    void SetPaused(uint64_t voice, bool paused) override;
    void SetVolume(uint64_t voice, float volume) override;
    std::vector<std::string> calls;
};

}  // namespace eng
