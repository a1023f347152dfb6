/*
 * Keeps one process-wide mixer, which Install replaces and Installed lends out as a raw pointer,
 * null when none is set. The recording mixer makes no sound and turns each call into a line of
 * text.
 */
#include "engine/audio/AudioMixer.h"

#include <cstdio>

#include "engine/core/Resources.h"

namespace eng {
namespace {
std::shared_ptr<AudioMixer>& Current() {
    static std::shared_ptr<AudioMixer> m;
    return m;
}
// %g drops trailing zeros, so 1.0f is written as 1 and 0.5f as 0.5.
std::string Num(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}
}  // namespace

void AudioMixer::Install(std::shared_ptr<AudioMixer> mixer) { Current() = std::move(mixer); }
AudioMixer* AudioMixer::Installed() { return Current().get(); }

void RecordingMixer::Start(uint64_t voice, const AudioClip& clip, bool loop, float volume) {
    calls.push_back(
        "start " + std::to_string(voice) + " " + clip.Name() + " loop=" + (loop ? "1" : "0") + " vol=" + Num(volume));
}
void RecordingMixer::Stop(uint64_t voice) { calls.push_back("stop " + std::to_string(voice)); }
void RecordingMixer::SetPaused(uint64_t voice, bool paused) {
    calls.push_back(std::string(paused ? "pause " : "resume ") + std::to_string(voice));
}
void RecordingMixer::SetVolume(uint64_t voice, float volume) {
    calls.push_back("volume " + std::to_string(voice) + " " + Num(volume));
}

}  // namespace eng
