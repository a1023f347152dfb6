/*
 * Forwards the component's calls to the host, either through AdvertisingSystem or as named
 * requests through RequestFromHost, and keeps one AdEmpty alive across scenes. Awake settles which
 * copy survives. The flag set by SetAdTagToTrue later decides which way ADShowQuit goes.
 */
#include "ads/AdEmpty.h"

#include "ads/AdvertisingSystem.h"
#include "ads/HostRequest.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Platform.h"

namespace Vantrel::Ads {

void AdEmpty::Awake() {
    eng::Log::Info("awake()...");
    // The comparison with this lets the registered component pass through again without destroying
    // itself. A real duplicate takes its whole scene object with it, dialog included, and returns
    // before it can replace s_instance.
    if (s_instance && s_instance.TryGet() != this) {
        // A later scene brought its own copy; the one from the first scene stays.
        eng::Log::Info("销毁自身");
        eng::Objects::Destroy(Owner());
        return;
    }
    eng::Log::Info("赋值自身instance");
    s_instance = SelfRef<AdEmpty>();
    eng::Objects::SurviveSceneLoads(Owner());
}

void AdEmpty::Start() { eng::Log::SetEnabled(false); }

void AdEmpty::ADShowKaiPing() { AdvertisingSystem::ADShowKaiPing(); }
void AdEmpty::ADShowBanner() { AdvertisingSystem::ADShowBanner(); }
void AdEmpty::ADShowNative() { AdvertisingSystem::ADShowNative(); }
void AdEmpty::ADShowChaPing() { AdvertisingSystem::ADShowChaPing(); }
void AdEmpty::ADShowMoreExciting() { AdvertisingSystem::ADShowMoreExciting(); }
void AdEmpty::ADShowMobileType() { AdvertisingSystem::ADShowMobileType(); }
void AdEmpty::YinSiZhengCe() { AdvertisingSystem::YinSiZhengCe(); }

// The flag is static, so it outlives any scene object. The text argument exists for the message
// signature and is ignored.
void AdEmpty::SetAdTagToTrue(const std::string&) { ShowRealAd = true; }

void AdEmpty::ADShowQuit() {
    if (ShowRealAd) AdvertisingSystem::ADShowQuit();  // the host asks and quits itself
    else eng::Application::Quit();
}

void AdEmpty::SignoutOnlyAccount() { RequestFromHost("SignOutOnlyAccount"); }

void AdEmpty::ChangedBannerOrientationToPortrait() {
    auto& screen = eng::Screen::State();
    screen.SetOrientation(eng::ScreenOrientation::Portrait);
    screen.SetAutorotateToPortrait(true);
    screen.SetAutorotateToPortraitUpsideDown(true);
    screen.SetAutorotateToLandscapeLeft(false);
    screen.SetAutorotateToLandscapeRight(false);
    eng::Log::Info("ChangedBannerOrientation");
    RequestFromHost("ChangedBannerOrientationToPortrait");
}

// AutoRotation leaves the choice to the four flags, so the player can turn the device between both
// landscape sides but not into portrait. The portrait version fixes the orientation outright. The
// screen settings are made before the host is asked, so they hold even if the request reaches no
// host.
void AdEmpty::ChangedBannerOrientationToLandscape() {
    auto& screen = eng::Screen::State();
    screen.SetOrientation(eng::ScreenOrientation::AutoRotation);
    screen.SetAutorotateToPortrait(false);
    screen.SetAutorotateToPortraitUpsideDown(false);
    screen.SetAutorotateToLandscapeLeft(true);
    screen.SetAutorotateToLandscapeRight(true);
    eng::Log::Info("ChangedBannerOrientation");
    RequestFromHost("ChangedBannerOrientationToLandscape");
}

void AdEmpty::Btn_DisableShowBanner() {
    eng::Log::Info("DisableShowBanner");
    RequestFromHost("DisableShowBanner");
}

void AdEmpty::Btn_EnableShowBanner() {
    eng::Log::Info("EnableShowBanner");
    RequestFromHost("EnableShowBanner");
}

void AdEmpty::Btn_CloseNativeAd() {
    eng::Log::Info("CloseNativeAd");
    // The host method is looked up by this exact text, which differs from the name in the log
    // line.
    RequestFromHost("DestroyNativeAd");
}

}  // namespace Vantrel::Ads
