#pragma once
// The engine's audio sounded through SDL_mixer. Every voice (a source's clip or one
// play-once effect) gets a mixer channel of its own, so effects overlap; looping voices
// loop in the mixer; a voice that ended by itself frees its channel for the next one.
// Clips are decoded once and kept while the mixer lives.
//
// One looping voice at a time (the background music) is streamed instead: decoded a
// little at a time as it sounds, so that starting it does not stall the frame that asks
// for it, and its whole waveform is never held in memory.
//
// SDL_mixer is not linked but opened at run time (MixerLibrary): the player has it loaded
// on a helper thread after its first frame; Open loads it, or waits for that, if need be.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioMixer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng::sdl {

struct MixerLibrary;

class SdlMixer : public AudioMixer {
public:
    // Opens the audio device; nullptr when there is none or SDL_mixer's library cannot be
    // loaded (the reason is in `whyNot`).
    static std::shared_ptr<SdlMixer> Open(std::string& whyNot);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    void Start(uint64_t voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(uint64_t voice) override;
    void SetPaused(uint64_t voice, bool paused) override;
    void SetVolume(uint64_t voice, float volume) override;

    // Whether the voice is still sounding in the mixer (paused counts).
    bool IsSounding(uint64_t voice) const;

    // Silences every voice that sounds, where it is, and later lets exactly those go on:
    // the program's own pause, which leaves the voices the game paused as they were.
    void SetSilenced(bool silenced);

private:
    explicit SdlMixer(const MixerLibrary& mix) : m_mix(&mix) {}
    Mix_Chunk* Chunk(const std::string& file);
    Mix_Music* Music(const std::string& file);
    // Starts `voice` as the streamed loop; false when the stream is taken or cannot be read.
    bool StartStreamed(uint64_t voice, const std::string& file, float volume);
    // The voice's channel while that channel still plays it, or -1.
    int ChannelOf(uint64_t voice) const;

    const MixerLibrary* m_mix;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::map<std::string, Mix_Music*> m_musics;
    uint64_t m_streamedVoice = 0;  // 0: the stream is free
    std::set<std::string> m_broken;
    std::unordered_map<uint64_t, int> m_channelOfVoice;
    std::vector<uint64_t> m_voiceOfChannel;  // 0: none
    bool m_silenced = false;
    std::vector<int> m_silencedChannels;
    bool m_musicSilenced = false;
};

}  // namespace eng::sdl
