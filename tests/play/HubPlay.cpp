/*
 * Runs the hub scene on a desktop-sized screen with a recording host and mixer in place of the
 * real ones. The constructor registers the types, installs the recorders and then loads the scene;
 * the destructor puts shared switches and installed services back. Tests act through taps and read
 * the results from the screen, the recorders and the level manager.
 */
#include "HubPlay.h"

#include <algorithm>

#include "HubGameModule.h"
#include "ads/AdEmpty.h"
#include "ads/AdsComponents.h"
#include "base/AudioSystem2D.h"
#include "base/BaseComponents.h"
#include "base/GameManager.h"
#include "base/UISystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "hub_sticker/HubStickerComponents.h"
#include "tests/support/Tap.h"

namespace hub_play {
namespace {

namespace base = Vantrel::Base_Pastelle;

eng::EngineConfig DesktopWindow() {
    eng::EngineConfig c;
    c.assetsDir = PASTELLE_ASSETS_DIR;
    c.screenWidth = 540;
    c.screenHeight = 960;
    return c;
}

}  // namespace

HubPlay::HubPlay() : engine(DesktopWindow()) {
    base::RegisterBaseComponents();
    Vantrel::Ads::RegisterAdsComponents();
    base::RegisterHubStickerComponents();
    RegisterHubGameModule();
    // The recorders go in before the scene loads, so the music and requests of the very first
    // frames are counted too.
    eng::Host::Install(host);
    eng::AudioMixer::Install(mixer);
    if (!engine.SwitchSceneNow("Game-Pastelle")) throw std::runtime_error("the hub scene did not load");
    engine.Step();  // the framework starts and opens the start menu
}

HubPlay::~HubPlay() {
    // Leave nothing of the run behind for a next test in the same process.
    base::GameManager::ClearServices();
    // The sound and advertisement switches are static and outlive the engine, so a test that turns
    // effects off would otherwise silence the next one.
    base::AudioSystem2D::EnablePlayShot(true);
    Vantrel::Ads::AdEmpty::ShowRealAd = false;
    eng::Host::Install(nullptr);
    eng::AudioMixer::Install(nullptr);
    eng::Log::SetEnabled(true);
}

bool HubPlay::Tap(std::string_view name) {
    if (TapUI(engine, name)) return true;
    ADD_FAILURE() << "nothing visible named " << name;
    return false;
}

bool HubPlay::Showing(std::string_view name) const { return eng::FindVisibleUI(const_cast<TestEngine&>(engine), name); }

bool HubPlay::TakesTaps(std::string_view name) const {
    eng::SceneObject* o = eng::FindVisibleUI(const_cast<TestEngine&>(engine), name);
    // An element can be visible and still refuse taps, because the combined state of its canvas
    // groups decides.
    return o && eng::CombinedGroupState(*o).interactable;
}

int HubPlay::Heard(std::string_view clipName) const {
    // The search text pins the end of the clip's name: "Button" becomes " Button loop=", so a clip
    // whose name merely begins with Button is not counted. A name that already holds " loop=" only
    // gets the leading space.
    std::string part =
        " " + std::string(clipName) + (clipName.find(" loop=") == std::string_view::npos ? " loop=" : "");
    return static_cast<int>(std::count_if(mixer->calls.begin(), mixer->calls.end(),
        [&](const std::string& c) { return c.rfind("start ", 0) == 0 && c.find(part) != std::string::npos; }));
}

int HubPlay::MixerCalls(std::string_view prefix) const {
    return static_cast<int>(std::count_if(
        mixer->calls.begin(), mixer->calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

bool HubPlay::MusicPaused() const {
    const auto& music = base::AudioSystem2D::BackgroundSource();
    return music && music->IsPaused();
}

// The exchange returns the recorded calls and leaves an empty list in one step.
std::vector<std::string> HubPlay::TakeHostCalls() { return std::exchange(host->calls, {}); }

std::string HubPlay::Slot(int k) const {
    // Slots count from 1 and the renderers from 0, so slot 1 reads index 0. A slot outside the
    // card makes at() throw.
    const auto& sp = base::LevelMgr::Instance()->m_splitRenderers.at(static_cast<size_t>(k - 1))->GetSprite();
    return sp ? sp->Name() : "";
}

std::string HubPlay::CardBackground() const {
    const auto& sp = base::LevelMgr::Instance()->m_spriteBackground->GetSprite();
    return sp ? sp->Name() : "";
}

}  // namespace hub_play
