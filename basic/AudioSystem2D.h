#pragma once
// Non-positional sound for the Basic framework: one looping music channel, one effect
// channel on which short sounds overlap, and two numbered channels that play one clip at
// a time. Clips are addressed by resource path and cached by path (a path without a clip
// is remembered as such and not looked up again until the next start).
//
// The audio sources are components on the Basic game manager's scene object; Clear
// destroys them. Every operation but Init and Clear starts the service when needed.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

namespace Vantrel::Basic_Tovarin {

class AudioSystem2D {
public:
    AudioSystem2D() = delete;

    static bool IsInit() { return m_init; }
    static void Init();
    static void Clear();

    // Loops the clip from its start on the music channel; an empty path does nothing.
    static void PlayBackground(const std::string& clipPath);
    static void StopPlayBackground();
    // Plays the clip once on the effect channel, over what still sounds there.
    static void PlayShot(const std::string& clipPath);
    // Plays the clip once on numbered channel `index`, replacing what it played.
    // Throws "PlayAudioNormal() error!" for a channel at or past the channel count or an
    // empty path, and std::out_of_range for a negative channel.
    static void PlayNormal(const std::string& clipPath, int index);
    // Throws "PlayAudioNormal() error!" for a channel at or past the channel count, and
    // std::out_of_range for a negative one.
    static void StopNormal(int number);

    // The channels, for whoever shows or checks them.
    static eng::AudioSource* BackgroundSource() { return m_backgroundSource.TryGet(); }
    static eng::AudioSource* ShotSource() { return m_shotSource.TryGet(); }
    static eng::AudioSource* NormalSource(int index);

private:
    static eng::AudioClipPtr FindClip(const std::string& clipPath);
    static eng::Ref<eng::AudioSource> AddSource(bool loop);

    static inline std::optional<std::vector<eng::Ref<eng::AudioSource>>> m_normalSourceList;
    static inline eng::Ref<eng::AudioSource> m_shotSource;
    static inline eng::Ref<eng::AudioSource> m_backgroundSource;
    static inline std::optional<std::unordered_map<std::string, eng::AudioClipPtr>> m_clipNameDic;
    static inline std::int32_t m_normalSourcesCount = 2;
    static inline std::int32_t m_clipsCount = 10;
    static inline bool m_init = false;
};

}  // namespace Vantrel::Basic_Tovarin
