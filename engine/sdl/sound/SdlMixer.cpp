/*
 * Sounds voices by two routes. Start offers a looping voice to the one music stream first; when
 * that is refused, or the voice plays once, it goes to a channel with a chunk from Chunk's cache.
 * The other voice methods compare with m_streamedVoice first and otherwise ask ChannelOf.
 * m_channelOfVoice and m_voiceOfChannel mirror each other and must change together, with 0
 * standing for no voice.
 */
#include "engine/sdl/sound/SdlMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/sdl/sound/MixerLibrary.h"
#include "engine/sdl/sound/SoundLibraryMessages.h"

namespace eng::sdl {
namespace {
constexpr int kFirstChannels = 16;
// SDL_mixer takes whole volumes from 0 to 128: 0.5 becomes 64, and 1.5 is clamped to 1 and gives
// 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::shared_ptr<SdlMixer> SdlMixer::Open(std::string& whyNot) {
    const MixerLibrary* mix = MixerLibrary::Load(whyNot);
    if (!mix) return nullptr;
    SilenceSoundLibraryMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Read before the teardown, whose own SDL calls may replace the error text.
        whyNot = SDL_GetError();
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<SdlMixer> mixer(new SdlMixer(*mix));
    mixer->m_voiceOfChannel.assign(static_cast<size_t>(mix->AllocateChannels(kFirstChannels)), 0);
    return mixer;
}

// Undoes Open backwards: sounds halt before their data is freed, and that happens while the device
// is open.
SdlMixer::~SdlMixer() {
    m_mix->HaltMusic();
    for (auto& [file, music] : m_musics) m_mix->FreeMusic(music);
    m_mix->HaltChannel(-1);
    for (auto& [file, chunk] : m_chunks) m_mix->FreeChunk(chunk);
    m_mix->CloseAudio();
    m_mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixer::Chunk(const std::string& file) {
    if (auto it = m_chunks.find(file); it != m_chunks.end()) return it->second;
    if (m_broken.contains(file)) return nullptr;
    Mix_Chunk* chunk = m_mix->LoadWAV(file.c_str());
    if (!chunk) {
        m_broken.insert(file);
        Log::Warning("the sound " + file + " cannot be played: " + SDL_GetError());
        return nullptr;
    }
    m_chunks.emplace(file, chunk);
    return chunk;
}

Mix_Music* SdlMixer::Music(const std::string& file) {
    if (auto it = m_musics.find(file); it != m_musics.end()) return it->second;
    // Only Chunk adds to m_broken: a file that fails here but decodes there is tried again when a
    // later loop asks for the stream.
    if (m_broken.contains(file)) return nullptr;
    Mix_Music* music = m_mix->LoadMUS(file.c_str());
    if (!music) return nullptr;  // the decoded path says why, once
    m_musics.emplace(file, music);
    return music;
}

bool SdlMixer::StartStreamed(uint64_t voice, const std::string& file, float volume) {
    // A paused stream still counts as playing and stays taken; one that ended gives way to the new
    // voice.
    if (m_streamedVoice != 0 && m_mix->PlayingMusic()) return false;
    Mix_Music* music = Music(file);
    if (!music) return false;
    m_mix->VolumeMusic(MixVolume(volume));
    // -1 repeats without end. On failure m_streamedVoice is left alone, and Start falls back to a
    // channel.
    if (m_mix->PlayMusic(music, -1) != 0) return false;
    m_streamedVoice = voice;
    return true;
}

// A channel whose sound ended keeps its entry until Start reuses it, so a number from here does
// not prove that the voice sounds; IsSounding asks the mixer too.
int SdlMixer::ChannelOf(uint64_t voice) const {
    auto it = m_channelOfVoice.find(voice);
    if (it == m_channelOfVoice.end()) return -1;
    return m_voiceOfChannel[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

void SdlMixer::Start(uint64_t voice, const AudioClip& clip, bool loop, float volume) {
    // Keeps a restarted voice from holding two channels, or a channel and the stream, at once.
    Stop(voice);
    if (loop && StartStreamed(voice, clip.FilePath(), volume)) return;
    Mix_Chunk* chunk = Chunk(clip.FilePath());
    if (!chunk) return;
    int channel = m_mix->PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: make twice as many.
        int count = m_mix->AllocateChannels(static_cast<int>(m_voiceOfChannel.size()) * 2);
        // With 16 channels busy there are now 32; the old ones keep their numbers and voices, and
        // new entries start at 0.
        m_voiceOfChannel.resize(static_cast<size_t>(count), 0);
        channel = m_mix->PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return;
    }
    // A channel keeps the volume of its last sound, so each start sets it.
    m_mix->Volume(channel, MixVolume(volume));
    // The channel's last voice ended by itself; it no longer owns it.
    if (uint64_t previous = m_voiceOfChannel[static_cast<size_t>(channel)]; previous) m_channelOfVoice.erase(previous);
    m_voiceOfChannel[static_cast<size_t>(channel)] = voice;
    m_channelOfVoice[voice] = channel;
}

void SdlMixer::Stop(uint64_t voice) {
    if (voice == m_streamedVoice) {
        m_streamedVoice = 0;
        m_mix->HaltMusic();
        return;
    }
    int channel = ChannelOf(voice);
    m_channelOfVoice.erase(voice);
    if (channel < 0) return;
    m_voiceOfChannel[static_cast<size_t>(channel)] = 0;
    m_mix->HaltChannel(channel);
}

void SdlMixer::SetPaused(uint64_t voice, bool paused) {
    if (voice == m_streamedVoice) {
        if (paused) m_mix->PauseMusic();
        else m_mix->ResumeMusic();
        return;
    }
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) m_mix->Pause(channel);
    else m_mix->Resume(channel);
}

void SdlMixer::SetVolume(uint64_t voice, float volume) {
    if (voice == m_streamedVoice) {
        m_mix->VolumeMusic(MixVolume(volume));
        return;
    }
    if (int channel = ChannelOf(voice); channel >= 0) m_mix->Volume(channel, MixVolume(volume));
}

bool SdlMixer::IsSounding(uint64_t voice) const {
    if (voice == m_streamedVoice) return m_mix->PlayingMusic() != 0;
    int channel = ChannelOf(voice);
    return channel >= 0 && m_mix->Playing(channel);
}

}  // namespace eng::sdl

namespace eng::sdl {

void SdlMixer::SetSilenced(bool silenced) {
    // A repeated true must not rebuild the list: the channels are paused by then, so it would come
    // out empty and nothing would resume.
    if (silenced == m_silenced) return;
    m_silenced = silenced;
    if (silenced) {
        m_silencedChannels.clear();
        for (int c = 0; c < static_cast<int>(m_voiceOfChannel.size()); ++c)
            if (m_mix->Playing(c) && !m_mix->Paused(c)) {
                m_mix->Pause(c);
                m_silencedChannels.push_back(c);
            }
        // Paused music counts as playing too, hence the second question: music the game paused is
        // not resumed later.
        m_musicSilenced = m_mix->PlayingMusic() && !m_mix->PausedMusic();
        if (m_musicSilenced) m_mix->PauseMusic();
        return;
    }
    for (int c : m_silencedChannels) m_mix->Resume(c);
    m_silencedChannels.clear();
    if (std::exchange(m_musicSilenced, false)) m_mix->ResumeMusic();
}

}  // namespace eng::sdl
