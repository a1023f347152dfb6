#pragma once
// A sound source on a scene object: its clip, loop flag and volume, and the play state.
// The position advances with real time; a source that does not loop stops at its clip's
// end, and play-once effects end at theirs. Play, stop, pause, unpause and play-once are
// traced ("audio" events).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace eng {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return m_clip; }
    void SetClip(AudioClipPtr clip);  // stops what the source's own voice plays
    bool loop = false;
    float spatialBlend = 0.0f;  // 0: 2D
    bool playOnAwake = false;
    float Volume() const { return m_volume; }
    void SetVolume(float v);

    void Play();  // from the start of the clip
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever else plays, without changing this source's clip.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_paused; }
    float Time() const { return m_time; }  // seconds into the clip
    size_t ActiveOneShots() const { return m_oneShots.size(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnEnabledChanged() override;
    void OnHierarchyActiveChanged(bool active) override;

private:
    struct OneShot {
        uint64_t voice;
        float remaining;
    };
    void TraceOp(const char* op, const AudioClip* clip, bool loop) const;
    void StopVoice();
    void StopOneShots();

    AudioClipPtr m_clip;
    float m_volume = 1.0f;
    bool m_playing = false;
    bool m_paused = false;
    float m_time = 0;
    uint64_t m_voice = 0;
    std::vector<OneShot> m_oneShots;
};

// Marks the object that hears; the desktop has one output, so it holds no state.
class AudioListener : public Component {};

void RegisterAudioComponents();

}  // namespace eng
