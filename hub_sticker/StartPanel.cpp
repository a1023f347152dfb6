/*
 * Runs the hub's start menu: looks up the sign-out notice, prepares music and screen rotation on
 * opening, and turns a pressed button's name into calls on the level manager, the ad component or
 * the scene loader. The notice is found once in InitData and reused by HW_Logout, so InitData has
 * to run first. Hiding it again is left to a task started on the game manager.
 */
#include "hub_sticker/StartPanel.h"

#include "ads/AdEmpty.h"
#include "base/AudioSystem2D.h"
#include "base/BaseError.h"
#include "base/GameManager.h"
#include "engine/core/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "hub_sticker/GlobalBusiness.h"
#include "hub_sticker/LevelMgr.h"

namespace Vantrel::Base_Pastelle {

using Vantrel::Ads::AdEmpty;

void StartPanel::InitData() {
    // A missing notice is reported here, at set-up, and not first when the player presses the
    // sign-out button.
    eng::SceneObject* tip = m_rectTran->Owner().FindChild("Image_LogoutTip");
    if (!tip) throw BaseError("StartPanel: the template has no child \"Image_LogoutTip\"");
    image_logoutTip = tip->SelfRef();
}

void StartPanel::Show() {
    UIPanel::Show();
    // Turns true with the first opening, so coming back to the menu does not start the track
    // again.
    if (!firstShow) {
        firstShow = true;
        AudioSystem2D::PlayBackground(GLOBAL_BUSINESS::AUDIO_BACKGROUND);
    }
    eng::ScreenState& screen = eng::Screen::State();
    // Set on every opening, outside the check above, because the screen may have been turned in
    // between.
    screen.SetOrientation(eng::ScreenOrientation::Portrait);
    screen.SetAutorotateToPortrait(true);
    screen.SetAutorotateToPortraitUpsideDown(true);
    screen.SetAutorotateToLandscapeLeft(false);
    screen.SetAutorotateToLandscapeRight(false);
}

void StartPanel::AddCallbackToBtn(std::string btnName) {
    AudioSystem2D::PlayShot(GLOBAL_BUSINESS::AUDIO_BUTTON_CLIP);
    if (btnName == "Button_Pastelle") {
        AdEmpty::Instance()->ADShowNative();
        LevelMgr::Instance()->StartGame();
    } else if (btnName == "Button_Setting") {
        LevelMgr::Instance()->OpenSetting(true);
    } else if (btnName == "Button_Egg") {
        // The framework goes first: the egg scene builds its own, and the load only takes
        // effect after this frame, so the two requests below still go out from the hub.
        GameManager::Instance().Clear();
        eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
        eng::Scenes::Load("Game-Tovarin");
        AdEmpty::Instance()->ADShowNative();
        // This call also puts the screen on auto-rotation within landscape, replacing the fixed
        // LandscapeLeft set above.
        AdEmpty::Instance()->ChangedBannerOrientationToLandscape();
    } else if (btnName == "Button_Privacy") {
        AdEmpty::Instance()->YinSiZhengCe();
        AdEmpty::Instance()->ADShowNative();
    } else if (btnName == "Button_Logout") {
        HW_Logout();
    }
}

void StartPanel::HW_Logout() {
    eng::Log::Info("HW_Logout 注销账号");
    image_logoutTip->SetActive(true);
    GameManager::Instance().StartTask(HideAfterOneSecond(image_logoutTip));
}

// Static, with its own reference to the notice, so the waiting task does not depend on the panel
// object.
eng::Task StartPanel::HideAfterOneSecond(eng::Ref<eng::SceneObject> tip) {
    co_await eng::WaitSeconds(1.0f);
    // The notice may have been destroyed during the wait; the reference then tests false.
    if (tip) tip->SetActive(false);
}

}  // namespace Vantrel::Base_Pastelle
