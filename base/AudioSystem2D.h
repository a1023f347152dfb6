#pragma once
// 2D sound for the hub and the sticker game: a looping background channel, an effect
// channel whose sounds overlap, and numbered channels that play one clip at a time.
// The sources live on the game manager's scene object; clips are cached by path.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

namespace Vantrel::Base_Pastelle {

class AudioSystem2D {
public:
    static void Init();
    static void Clear();
    static bool IsStarted() { return m_init; }

    static void PlayBackground(const std::string& clipPath);
    // The music switch: pauses or resumes the background channel.
    static void EnablePlayBackground(bool isOn);
    // The effects switch; it keeps its value across Clear and Init.
    static void EnablePlayShot(bool isOn) { m_canPlayShot = isOn; }
    static bool CanPlayShot() { return m_canPlayShot; }
    static void PlayShot(const std::string& clipPath);
    static void PlayNormal(const std::string& clipPath, int index);
    static void StopNormal(int number);

    static const std::vector<eng::Ref<eng::AudioSource>>& NormalSources() { return m_normalSourceList; }
    static const eng::Ref<eng::AudioSource>& BackgroundSource() { return m_backgroundSource; }
    static const eng::Ref<eng::AudioSource>& ShotSource() { return m_shotSource; }
    // Cached paths (an entry may hold no clip); none when not started.
    static const std::optional<std::unordered_map<std::string, eng::AudioClipPtr>>& ClipCache() {
        return m_clipNameDic;
    }

private:
    static eng::AudioClipPtr LookUpClip(const std::string& clipPath);

    static std::vector<eng::Ref<eng::AudioSource>> m_normalSourceList;
    static eng::Ref<eng::AudioSource> m_backgroundSource;
    static eng::Ref<eng::AudioSource> m_shotSource;
    static std::optional<std::unordered_map<std::string, eng::AudioClipPtr>> m_clipNameDic;
    static int m_normalSourcesCount;
    static bool m_init;
    static bool m_canPlayShot;
};

}  // namespace Vantrel::Base_Pastelle
