/*
 * Until Attach is called, requests only edit a table of wanted voices. Attach replays that table
 * into the real mixer, and from then on calls go straight there, or nowhere if it was given null.
 * The clock passed at construction decides which play-once voices have run out, both at hand-over
 * and when another voice starts.
 */
#include "engine/audio/StandInMixer.h"

namespace eng {

bool StandInMixer::HasEnded(const Wanted& w, std::chrono::steady_clock::time_point now) const {
    if (w.loop) return false;
    // `sounded` holds the stretches finished by a pause, and a running voice adds the time since
    // `started`. With 1.5 s sounded and a resume 1 s ago the sum is 2.5 s, so a 2 s clip has
    // ended.
    auto sounded = w.sounded + (w.paused ? std::chrono::duration<double>(0) : now - w.started);
    return sounded.count() >= w.clip.length;
}

void StandInMixer::Attach(std::shared_ptr<AudioMixer> real) {
    if (m_attached) return;
    m_attached = true;
    m_real = std::move(real);
    auto wanted = std::move(m_wanted);
    m_wanted.clear();
    if (!m_real) return;
    auto now = m_now();
    for (const auto& [voice, w] : wanted) {
        if (HasEnded(w, now)) continue;
        m_real->Start(voice, w.clip, w.loop, w.volume);
        if (w.paused) m_real->SetPaused(voice, true);
    }
}

void StandInMixer::Start(uint64_t voice, const AudioClip& clip, bool loop, float volume) {
    if (m_attached) {
        if (m_real) m_real->Start(voice, clip, loop, volume);
        return;
    }
    auto now = m_now();
    // Play-once voices that ended by themselves get no Stop; they go here.
    std::erase_if(m_wanted, [&](const auto& entry) { return HasEnded(entry.second, now); });
    m_wanted.insert_or_assign(voice, Wanted{.clip = clip, .loop = loop, .volume = volume, .started = now});
}

void StandInMixer::Stop(uint64_t voice) {
    if (m_attached) {
        if (m_real) m_real->Stop(voice);
        return;
    }
    m_wanted.erase(voice);
}

void StandInMixer::SetPaused(uint64_t voice, bool paused) {
    if (m_attached) {
        if (m_real) m_real->SetPaused(voice, paused);
        return;
    }
    auto it = m_wanted.find(voice);
    // Repeating the current state must change nothing: a second pause would add the stretch since
    // `started` again.
    if (it == m_wanted.end() || it->second.paused == paused) return;
    Wanted& w = it->second;
    auto now = m_now();
    if (paused) w.sounded += now - w.started;
    else w.started = now;
    w.paused = paused;
}

void StandInMixer::SetVolume(uint64_t voice, float volume) {
    if (m_attached) {
        if (m_real) m_real->SetVolume(voice, volume);
        return;
    }
    if (auto it = m_wanted.find(voice); it != m_wanted.end()) it->second.volume = volume;
}

}  // namespace eng
