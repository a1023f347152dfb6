/*
 * Keeps the play state of a sound source and passes changes on to the installed mixer, if there is
 * one. The source's own clip uses one voice, while play-once effects sit in a list, each with its
 * voice and the time it has left. Play takes a fresh voice, Update moves the position and ends
 * what has run out, and disabling, hiding or destroying the source silences both kinds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineParts.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Trace.h"

namespace eng {
namespace {
// Counts up across all sources, from 1, so that 0 can mean no voice.
uint64_t NextVoice() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

AudioSource::~AudioSource() = default;

void AudioSource::TraceOp(const char* op, const AudioClip* clip, bool isLoop) const {
    if (!Trace::On()) return;
    TraceEvent e("audio");
    e.Str("src", Owner().Path()).Str("op", op);
    if (clip) e.Str("clip", clip->Path());
    else e.Null("clip");
    e.Bool("loop", isLoop);
}

void AudioSource::StopVoice() {
    if (m_voice)
        if (auto* m = AudioMixer::Installed()) m->Stop(m_voice);
    m_voice = 0;
    m_playing = false;
    m_paused = false;
    m_time = 0;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves it playing.
    if (clip == m_clip) return;
    StopVoice();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    m_volume = std::clamp(v, 0.0f, 1.0f);
    if (auto* m = AudioMixer::Installed(); m && m_voice) m->SetVolume(m_voice, m_volume);
}

void AudioSource::Play() {
    // Comes before the checks, so a Play that is then refused still ends what was sounding;
    // refused calls are traced too.
    StopVoice();
    TraceOp("play", m_clip.get(), loop);
    if (!m_clip || !IsActiveAndEnabled()) return;
    m_playing = true;
    m_voice = NextVoice();
    if (auto* m = AudioMixer::Installed()) m->Start(m_voice, *m_clip, loop, m_volume);
}

void AudioSource::StopOneShots() {
    if (auto* m = AudioMixer::Installed())
        for (auto& s : m_oneShots) m->Stop(s.voice);
    m_oneShots.clear();
}

void AudioSource::Stop() {
    TraceOp("stop", m_clip.get(), loop);
    StopVoice();
    StopOneShots();
}

void AudioSource::Pause() {
    TraceOp("pause", m_clip.get(), loop);
    if (!m_playing || m_paused) return;
    m_paused = true;
    if (auto* m = AudioMixer::Installed()) m->SetPaused(m_voice, true);
}

void AudioSource::UnPause() {
    TraceOp("unpause", m_clip.get(), loop);
    if (!m_paused) return;
    m_paused = false;
    if (auto* m = AudioMixer::Installed()) m->SetPaused(m_voice, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    TraceOp("oneshot", clip.get(), false);
    if (!clip || !IsActiveAndEnabled()) return;
    uint64_t v = NextVoice();
    m_oneShots.push_back({v, clip->length});
    // Volume 0.5 with scale 3 gives 1.5, clamped to 1. A later SetVolume does not reach this
    // voice.
    if (auto* m = AudioMixer::Installed()) m->Start(v, *clip, false, std::clamp(m_volume * volumeScale, 0.0f, 1.0f));
}

void AudioSource::Awake() {
    if (playOnAwake && m_clip) Play();
}

void AudioSource::Update() {
    float dt = static_cast<float>(ClockOf(Owner().GetEngine()).UnscaledDeltaTime());
    if (m_playing && !m_paused && m_clip) {
        m_time += dt;
        if (m_time >= m_clip->length) {
            // With length 2, a time of 5 wraps to 3 and then to 1. A clip of length zero would
            // never leave that loop, so it stops here even when set to loop.
            if (loop && m_clip->length > 0) {
                while (m_time >= m_clip->length) m_time -= m_clip->length;
            } else {
                // The clip ran out: the source stops by itself (the mixer's voice ended too).
                m_voice = 0;
                m_playing = false;
                m_time = 0;
            }
        }
    }
    if (!m_oneShots.empty()) {
        // Effects count down even while the source is paused, since Pause holds only its own
        // voice. Ended ones are dropped without a Stop call.
        for (auto& s : m_oneShots) s.remaining -= dt;
        std::erase_if(m_oneShots, [](const OneShot& s) { return s.remaining <= 0; });
    }
}

void AudioSource::OnDestroy() {
    StopVoice();
    StopOneShots();
}

// A source that is switched off or whose object is hidden falls silent, effects included.
void AudioSource::OnEnabledChanged() {
    if (Enabled()) return;
    StopVoice();
    StopOneShots();
}

void AudioSource::OnHierarchyActiveChanged(bool active) {
    if (active) return;
    StopVoice();
    StopOneShots();
}

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::SetClip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::SetVolume)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("playOnAwake", &AudioSource::playOnAwake);
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace eng
