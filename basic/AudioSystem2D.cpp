#include "basic/AudioSystem2D.h"

#include <stdexcept>

#include "basic/GameManager.h"
#include "basic/ResourceSystem.h"
#include "engine/core/ListIndex.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"

namespace Vantrel::Basic_Tovarin {

namespace {

void StopAndDestroy(eng::Ref<eng::AudioSource>& source) {
    if (eng::AudioSource* s = source.TryGet()) {
        s->Stop();
        eng::Objects::Destroy(*s);
    }
    source.Reset();
}

}  // namespace

eng::Ref<eng::AudioSource> AudioSystem2D::AddSource(bool loop) {
    auto& source = GameManager::Instance().Owner().AddComponent<eng::AudioSource>();
    source.spatialBlend = 0;
    source.loop = loop;
    source.SetVolume(1);
    return source.SelfRef<eng::AudioSource>();
}

void AudioSystem2D::Init() {
    if (m_init) return;
    m_normalSourceList.emplace();
    m_normalSourceList->reserve(static_cast<size_t>(m_normalSourcesCount));
    // The position in the list is the channel number, so with a count of 2 the valid numbers are 0
    // and 1.
    for (int i = 0; i < m_normalSourcesCount; ++i) m_normalSourceList->push_back(AddSource(false));
    m_shotSource = AddSource(false);
    m_backgroundSource = AddSource(true);
    m_clipNameDic.emplace();
    m_clipNameDic->reserve(static_cast<size_t>(m_clipsCount));
    m_init = true;
}

void AudioSystem2D::Clear() {
    if (!m_init) return;
    m_clipNameDic.reset();
    if (m_normalSourceList) {
        for (auto it = m_normalSourceList->rbegin(); it != m_normalSourceList->rend(); ++it) StopAndDestroy(*it);
        m_normalSourceList.reset();
    }
    StopAndDestroy(m_backgroundSource);
    StopAndDestroy(m_shotSource);
    m_init = false;
}

// Dereferences m_clipNameDic without a test, so every caller runs Init first.
eng::AudioClipPtr AudioSystem2D::FindClip(const std::string& clipPath) {
    auto it = m_clipNameDic->find(clipPath);
    if (it == m_clipNameDic->end())
        it = m_clipNameDic->emplace(clipPath, ResourceSystem::LoadAsset<eng::AudioClip>(clipPath)).first;
    return it->second;
}

void AudioSystem2D::PlayBackground(const std::string& clipPath) {
    Init();
    eng::AudioSource* source = m_backgroundSource.TryGet();
    if (clipPath.empty() || !source) return;
    // The clip is fetched before Stop, so the old music keeps playing if the fetch throws.
    auto clip = FindClip(clipPath);
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

void AudioSystem2D::StopPlayBackground() {
    Init();
    if (eng::AudioSource* source = m_backgroundSource.TryGet(); source && source->IsPlaying()) source->Stop();
}

void AudioSystem2D::PlayShot(const std::string& clipPath) {
    Init();
    eng::AudioSource* source = m_shotSource.TryGet();
    if (clipPath.empty() || !source) return;
    source->PlayOneShot(FindClip(clipPath));
}

void AudioSystem2D::PlayNormal(const std::string& clipPath, int index) {
    Init();
    // A channel at or past the count, or no path, is the service's own error and is
    // checked first; a negative channel is then refused by the channel list itself.
    if (index >= static_cast<int>(m_normalSourceList->size()) || clipPath.empty())
        throw std::runtime_error("PlayAudioNormal() error!");
    eng::AudioSource* source = (*m_normalSourceList)[eng::ListIndex(index, m_normalSourceList->size())].TryGet();
    if (!source) return;
    auto clip = FindClip(clipPath);
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

void AudioSystem2D::StopNormal(int number) {
    Init();
    if (number >= static_cast<int>(m_normalSourceList->size())) throw std::runtime_error("PlayAudioNormal() error!");
    if (eng::AudioSource* source = (*m_normalSourceList)[eng::ListIndex(number, m_normalSourceList->size())].TryGet())
        source->Stop();
}

// Unlike PlayNormal and StopNormal it neither starts the service nor throws: before Init, after
// Clear or for a number outside the list it returns null.
eng::AudioSource* AudioSystem2D::NormalSource(int index) {
    if (!m_normalSourceList || index < 0 || index >= static_cast<int>(m_normalSourceList->size())) return nullptr;
    return (*m_normalSourceList)[static_cast<size_t>(index)].TryGet();
}

}  // namespace Vantrel::Basic_Tovarin
