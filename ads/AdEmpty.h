#pragma once
// The game's single advertising component. It lives on the scene object "AdEmpty",
// which survives scene loads, so the hub and both games reach it through Instance().
//
// It forwards advertisement requests to the host, runs the rewarded-advertisement flow
// (an optional confirmation dialog, the request, the host's answer), holds the
// real-advertisement flag that the host switches on, and turns the screen and the host's
// banner between portrait and landscape. It switches the engine log off before its
// first frame.
//
// Its scene object carries the dialog "CustomCanvas/Panel/RewardDialog" with the
// children "Text_Dialog", "Button_Yes" and "Button_No" (the template "Ads/AdEmpty").
// There is only ever one live AdEmpty: every operation acts on Instance(), whichever
// component it is called on.
//
// The host reaches exactly two operations by send-message: ReceiveRewardFromAndroid
// and SetAdTagToTrue (declared in RegisterAdsComponents).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace Vantrel::Ads {

class AdEmpty : public eng::Component {
public:
    using Action = eng::Callback<>;

    // Off for the whole run until the host calls SetAdTagToTrue. While off, rewards are
    // granted at once and quitting does not go through the host.
    static inline bool ShowRealAd = false;

    // The surviving instance; absent before the first AdEmpty is created (using it then
    // throws eng::HandleError).
    static const eng::Ref<AdEmpty>& Instance() { return s_instance; }

    // Run when the host reports a watched rewarded advertisement; cleared when it runs.
    Action onReward;
    // Run when the host reports a failed one; kept after it runs.
    Action onFail;

    void Awake() override;
    void Start() override;

    // --- forwarded requests ---
    void ADShowKaiPing();
    void ADShowBanner();
    void ADShowNative();
    void ADShowChaPing();
    void ADShowMoreExciting();
    void ADShowMobileType();
    void YinSiZhengCe();

    // --- reward flow ---
    // Asks the player with `dialog` (when real advertisements are on, or in the Windows
    // editor), then requests the rewarded advertisement; `success` runs on a watched one,
    // `fail` on a failed one. With real advertisements off on a device, `success` runs
    // at once. An empty `dialog` skips the question.
    void ShowRewardPanel(const std::string& dialog, Action success, Action fail);
    // The same with a success action that does nothing; the failure action stays as it
    // was. Does nothing for an empty `dialog`.
    void ShowRewardPanel(const std::string& dialog);
    // Hides `go` once the reward is granted.
    void ShowRewardWithGame(eng::SceneObject& go);
    // Stops the game's time and asks for the rewarded advertisement.
    void ADShowReward(const std::string& award);
    // The host's answer: "Reward" for a watched advertisement, a text containing "fail"
    // for a failed or cancelled one. Always restarts the game's time.
    void ReceiveRewardFromAndroid(const std::string& rewardIndex);
    void Btn_Yes();
    void Btn_No();

    // --- flag, quit, account ---
    void SetAdTagToTrue(const std::string& ignored = {});
    void ADShowQuit();
    void SignoutOnlyAccount();
    void Init() {}

    // --- banner and native advertisement ---
    void ChangedBannerOrientationToPortrait();
    void ChangedBannerOrientationToLandscape();
    void Btn_DisableShowBanner();
    void Btn_EnableShowBanner();
    void Btn_CloseNativeAd();

    // The reward dialog, looked up on first use (nullptr when the scene object lacks it).
    eng::SceneObject* RewardDialog();
    // Its question text (nullptr when missing).
    eng::Text* DialogText();
    // The ad component's canvas: its child "CustomCanvas", else the first object tagged
    // "CustomCanvas".
    eng::SceneObject* m_Canvas();

private:
    static AdEmpty& Self() { return s_instance.Get(); }

    static inline eng::Ref<AdEmpty> s_instance;
    eng::Ref<eng::SceneObject> rewardDialog;
    eng::Ref<eng::SceneObject> canvas;
};

}  // namespace Vantrel::Ads
