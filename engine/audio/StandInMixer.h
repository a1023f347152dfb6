#pragma once
// Stands in for a mixer that is not ready yet (the backend's loads while the game starts),
// so that what the engine asks for meanwhile is not lost. It keeps the wanted state of
// each voice (clip, loop, volume, paused); once given the real mixer it starts there what
// is still wanted, in the order it was started, and forwards every later call.
//
// A play-once voice starts late, from its beginning, unless its clip would already have
// ended by then: such a voice is dropped. Looping voices always start, from the top.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Resources.h"

namespace eng {

class StandInMixer : public AudioMixer {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    explicit StandInMixer(Clock now = std::chrono::steady_clock::now) : m_now(std::move(now)) {}

    // Hands over to `real`; nullptr when there will be none: what was kept is let go and
    // the voices stay silent. Only the first call counts.
    void Attach(std::shared_ptr<AudioMixer> real);
    bool Attached() const { return m_attached; }

    void Start(uint64_t voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(uint64_t voice) override;
    void SetPaused(uint64_t voice, bool paused) override;
    void SetVolume(uint64_t voice, float volume) override;

private:
    struct Wanted {
        AudioClip clip;  // a copy: the engine may let its clip go before the real mixer comes
        bool loop;
        float volume;
        bool paused = false;
        std::chrono::steady_clock::time_point started;
        std::chrono::duration<double> sounded{0};  // before its last pause
    };
    bool HasEnded(const Wanted& w, std::chrono::steady_clock::time_point now) const;

    Clock m_now;
    bool m_attached = false;
    std::shared_ptr<AudioMixer> m_real;
    std::map<uint64_t, Wanted> m_wanted;  // by voice, and so in the order started
};

}  // namespace eng
