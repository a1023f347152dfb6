/*
 * Plays sounds by resource path through audio sources added to the game manager's scene object.
 * The state is static: Init makes the sources and the clip cache, Clear destroys them, and the
 * play methods in between look a clip up and hand it to a source. While stopped, background and
 * shot calls do nothing, but numbered channels from 0 up throw, because their list is empty.
 */
#include "base/AudioSystem2D.h"

#include <stdexcept>

#include "base/BaseError.h"
#include "base/GameManager.h"
#include "base/ResourceSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/ListIndex.h"
#include "engine/core/SceneObject.h"

namespace Vantrel::Base_Pastelle {

std::vector<eng::Ref<eng::AudioSource>> AudioSystem2D::m_normalSourceList;
eng::Ref<eng::AudioSource> AudioSystem2D::m_backgroundSource;
eng::Ref<eng::AudioSource> AudioSystem2D::m_shotSource;
// Empty while the service is stopped, which LookUpClip tells apart from a started cache that holds
// nothing yet.
std::optional<std::unordered_map<std::string, eng::AudioClipPtr>> AudioSystem2D::m_clipNameDic;
int AudioSystem2D::m_normalSourcesCount = 2;
bool AudioSystem2D::m_init = false;
bool AudioSystem2D::m_canPlayShot = true;

namespace {

eng::Ref<eng::AudioSource> AddSource(eng::SceneObject& host, bool loop) {
    auto& source = host.AddComponent<eng::AudioSource>();
    source.spatialBlend = 0;
    source.loop = loop;
    source.SetVolume(1);
    return source.SelfRef<eng::AudioSource>();
}

void StopAndDestroy(eng::Ref<eng::AudioSource>& source) {
    if (!source) return;
    source->Stop();
    eng::Objects::Destroy(*source);
    source.Reset();
}

}  // namespace

void AudioSystem2D::Init() {
    if (m_init) return;
    eng::SceneObject& host = GameManager::Instance().Owner();
    m_normalSourceList.clear();
    m_normalSourceList.reserve(static_cast<size_t>(m_normalSourcesCount));
    for (int i = 0; i < m_normalSourcesCount; ++i) m_normalSourceList.push_back(AddSource(host, false));
    m_backgroundSource = AddSource(host, true);
    m_shotSource = AddSource(host, false);
    m_clipNameDic.emplace();
    m_init = true;
}

void AudioSystem2D::Clear() {
    if (!m_init) return;
    m_clipNameDic.reset();
    // The test comes before the decrement, so for two sources the body sees 1, then 0, and the
    // unsigned index is never used below zero.
    for (size_t i = m_normalSourceList.size(); i-- > 0;) StopAndDestroy(m_normalSourceList[i]);
    m_normalSourceList.clear();
    StopAndDestroy(m_backgroundSource);
    StopAndDestroy(m_shotSource);
    m_init = false;
}

eng::AudioClipPtr AudioSystem2D::LookUpClip(const std::string& clipPath) {
    if (!m_clipNameDic) return nullptr;
    if (auto it = m_clipNameDic->find(clipPath); it != m_clipNameDic->end()) return it->second;
    auto clip = ResourceSystem::LoadAsset<eng::AudioClip>(clipPath);
    // A null clip is stored too, so a path that gave none is not loaded again until Clear drops
    // the cache.
    m_clipNameDic->emplace(clipPath, clip);
    return clip;
}

void AudioSystem2D::PlayBackground(const std::string& clipPath) {
    if (clipPath.empty() || !m_backgroundSource) return;
    // Looked up before Stop, so that if loading throws, the current music plays on.
    auto clip = LookUpClip(clipPath);
    m_backgroundSource->Stop();
    m_backgroundSource->SetClip(clip);
    m_backgroundSource->Play();
}

void AudioSystem2D::EnablePlayBackground(bool isOn) {
    if (!m_backgroundSource) return;
    if (isOn) m_backgroundSource->UnPause();
    else m_backgroundSource->Pause();
}

void AudioSystem2D::PlayShot(const std::string& clipPath) {
    if (clipPath.empty()) return;
    // The switch holds back new shots only; one already sounding is not stopped.
    if (!m_canPlayShot || !m_shotSource) return;
    m_shotSource->PlayOneShot(LookUpClip(clipPath));
}

// A channel at or past the count, or no path, is the service's own error and is checked
// first; a negative channel is then refused by the channel list itself.
void AudioSystem2D::PlayNormal(const std::string& clipPath, int index) {
    // The size is cast to int to keep the comparison signed: with two channels, -1 passes this
    // test and reaches ListIndex, while 2 throws here.
    if (index >= static_cast<int>(m_normalSourceList.size()) || clipPath.empty())
        throw BaseError("PlayAudioNormal() error!");
    auto& source = m_normalSourceList[eng::ListIndex(index, m_normalSourceList.size())];
    if (!source) return;
    auto clip = LookUpClip(clipPath);
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

void AudioSystem2D::StopNormal(int number) {
    if (number >= static_cast<int>(m_normalSourceList.size())) throw BaseError("PlayAudioNormal() error!");
    auto& source = m_normalSourceList[eng::ListIndex(number, m_normalSourceList.size())];
    if (source) source->Stop();
}

}  // namespace Vantrel::Base_Pastelle
