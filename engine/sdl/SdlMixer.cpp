/*
 * Plays voices through SDL_mixer by two routes: one looping voice at a time is streamed as music,
 * the others are decoded into chunks and played on channels. Start picks the route; later calls
 * first compare the voice with m_streamedVoice and otherwise look up its channel. Voice 0 means
 * none in this bookkeeping, so callers need nonzero voices. Chunks and music are kept by file
 * until destruction.
 */
#include "engine/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng::sdl {
namespace {
constexpr int kFirstChannels = 16;
// Clamped first, so out-of-range volumes stay legal: 0.5 gives 64 of 128, and 1.7 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::shared_ptr<SdlMixer> SdlMixer::Open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        whyNot = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<SdlMixer> mixer(new SdlMixer());
    // Sized by the count SDL_mixer granted, so that its channel numbers are valid indexes; 0 marks
    // a channel without a voice.
    mixer->m_voiceOfChannel.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    return mixer;
}

SdlMixer::~SdlMixer() {
    // Playback is halted before its data is freed, and the data is freed before the device is
    // closed.
    Mix_HaltMusic();
    for (auto& [file, music] : m_musics) Mix_FreeMusic(music);
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : m_chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixer::Chunk(const std::string& file) {
    if (auto it = m_chunks.find(file); it != m_chunks.end()) return it->second;
    if (m_broken.contains(file)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        m_broken.insert(file);
        Log::Warning("the sound " + file + " cannot be played: " + Mix_GetError());
        return nullptr;
    }
    m_chunks.emplace(file, chunk);
    return chunk;
}

Mix_Music* SdlMixer::Music(const std::string& file) {
    if (auto it = m_musics.find(file); it != m_musics.end()) return it->second;
    if (m_broken.contains(file)) return nullptr;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) return nullptr;  // the decoded path says why, once
    m_musics.emplace(file, music);
    return music;
}

bool SdlMixer::StartStreamed(uint64_t voice, const std::string& file, float volume) {
    // There is a single music stream: while it plays, a second looping voice is refused here and
    // Start plays it as a chunk.
    if (m_streamedVoice != 0 && Mix_PlayingMusic()) return false;
    Mix_Music* music = Music(file);
    if (!music) return false;
    Mix_VolumeMusic(MixVolume(volume));
    if (Mix_PlayMusic(music, -1) != 0) return false;
    m_streamedVoice = voice;
    return true;
}

// Both tables must agree: a voice whose channel has passed to another gets -1, not the newcomer's
// channel.
int SdlMixer::ChannelOf(uint64_t voice) const {
    auto it = m_channelOfVoice.find(voice);
    if (it == m_channelOfVoice.end()) return -1;
    return m_voiceOfChannel[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

void SdlMixer::Start(uint64_t voice, const AudioClip& clip, bool loop, float volume) {
    // A voice started again first gives up its old channel or the stream, so it does not sound
    // twice.
    Stop(voice);
    if (loop && StartStreamed(voice, clip.FilePath(), volume)) return;
    Mix_Chunk* chunk = Chunk(clip.FilePath());
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: make twice as many.
        int count = Mix_AllocateChannels(static_cast<int>(m_voiceOfChannel.size()) * 2);
        // From 16 channels this asks for 32; the table follows the count granted.
        m_voiceOfChannel.resize(static_cast<size_t>(count), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return;
    }
    Mix_Volume(channel, MixVolume(volume));
    // The channel's last voice ended by itself; it no longer owns it.
    if (uint64_t previous = m_voiceOfChannel[static_cast<size_t>(channel)]; previous) m_channelOfVoice.erase(previous);
    m_voiceOfChannel[static_cast<size_t>(channel)] = voice;
    m_channelOfVoice[voice] = channel;
}

void SdlMixer::Stop(uint64_t voice) {
    if (voice == m_streamedVoice) {
        m_streamedVoice = 0;
        Mix_HaltMusic();
        return;
    }
    int channel = ChannelOf(voice);
    m_channelOfVoice.erase(voice);
    if (channel < 0) return;
    m_voiceOfChannel[static_cast<size_t>(channel)] = 0;
    Mix_HaltChannel(channel);
}

void SdlMixer::SetPaused(uint64_t voice, bool paused) {
    if (voice == m_streamedVoice) {
        if (paused) Mix_PauseMusic();
        else Mix_ResumeMusic();
        return;
    }
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void SdlMixer::SetVolume(uint64_t voice, float volume) {
    if (voice == m_streamedVoice) {
        Mix_VolumeMusic(MixVolume(volume));
        return;
    }
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

// A paused voice still counts as sounding, since SDL_mixer reports paused channels and music as
// playing.
bool SdlMixer::IsSounding(uint64_t voice) const {
    if (voice == m_streamedVoice) return Mix_PlayingMusic() != 0;
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel);
}

}  // namespace eng::sdl
