// The rewarded-advertisement flow of AdEmpty and its confirmation dialog.
#include <utility>

#include "ads/AdEmpty.h"
#include "ads/AdvertisingSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectables.h"
#include "engine/ui/Widgets.h"

namespace Vantrel::Ads {
namespace {
constexpr const char* kRewardDialogPath = "CustomCanvas/Panel/RewardDialog";
constexpr const char* kRewardAnswer = "Reward";
constexpr const char* kNoHostAnswer = "fail: no host took the request";

bool Live(const eng::Ref<eng::SceneObject>& o) { return o && o->IsAlive(); }

void ListenToButton(eng::SceneObject& dialog, const char* name, AdEmpty& target, void (AdEmpty::*handler)()) {
    if (auto* child = dialog.FindChild(name))
        if (auto* button = child->GetComponent<eng::Button>())
            button->onClick += eng::Callback<>::Member(&target, handler);
}

// Restores the game's time when the host's answer has been handled, also when the
// caller's action throws: a frozen game would be worse than a lost action.
struct RestartTimeOnExit {
    ~RestartTimeOnExit() { eng::Time::SetTimeScale(1.0f); }
};
}  // namespace

eng::SceneObject* AdEmpty::RewardDialog() {
    AdEmpty& self = Self();
    if (Live(self.rewardDialog)) return self.rewardDialog.TryGet();
    eng::SceneObject* dialog = self.Owner().FindDescendant(kRewardDialogPath);
    self.rewardDialog = dialog ? dialog->SelfRef() : eng::Ref<eng::SceneObject>();
    if (dialog) {
        // Once per dialog object: the cache keeps it until it is destroyed.
        ListenToButton(*dialog, "Button_No", self, &AdEmpty::Btn_No);
        ListenToButton(*dialog, "Button_Yes", self, &AdEmpty::Btn_Yes);
    }
    return dialog;
}

eng::Text* AdEmpty::DialogText() {
    eng::SceneObject* dialog = RewardDialog();
    eng::SceneObject* text = dialog ? dialog->FindChild("Text_Dialog") : nullptr;
    return text ? text->GetComponent<eng::Text>() : nullptr;
}

eng::SceneObject* AdEmpty::m_Canvas() {
    AdEmpty& self = Self();
    if (Live(self.canvas)) return self.canvas.TryGet();
    eng::SceneObject* found = self.Owner().FindChild("CustomCanvas");
    if (!found) found = eng::Objects::FindWithTag("CustomCanvas");
    self.canvas = found ? found->SelfRef() : eng::Ref<eng::SceneObject>();
    return found;
}

void AdEmpty::ShowRewardPanel(const std::string& dialog, Action success, Action fail) {
    AdEmpty& self = Self();
    bool askPlayer =
        !dialog.empty() && (ShowRealAd || eng::Application::Platform() == eng::RuntimePlatform::WindowsEditor);
    eng::SceneObject* dialogObject = askPlayer ? RewardDialog() : nullptr;
    if (askPlayer && !dialogObject) eng::Log::Warning("reward dialog missing: requesting the advertisement directly");
    if (dialogObject) {
        if (auto* text = DialogText()) text->SetText(dialog);
        dialogObject->SetActive(true);
        self.onReward = std::move(success);
    } else {
        self.onReward = std::move(success);
        // Set before the request too: one that reaches no host ends within this call as a
        // failure, which must be this caller's, not the one of an earlier request.
        self.onFail = fail;
        self.ADShowReward(kRewardAnswer);
    }
    self.onFail = std::move(fail);
}

void AdEmpty::ShowRewardPanel(const std::string& dialog) {
    if (dialog.empty()) return;
    Action failBefore = Self().onFail;
    ShowRewardPanel(dialog, Action([] {}), std::move(failBefore));
}

void AdEmpty::ShowRewardWithGame(eng::SceneObject& go) {
    eng::Ref<eng::SceneObject> target = go.SelfRef();
    ShowRewardPanel("观看广告解锁", Action([target] {
        if (target) target->SetActive(false);
    }),
        Action());
}

void AdEmpty::ADShowReward(const std::string& award) {
    eng::Time::SetTimeScale(0.0f);  // the game stands still while the advertisement plays
    if (!ShowRealAd) {
        Self().ReceiveRewardFromAndroid(award);
    } else if (!AdvertisingSystem::RequestReward(award)) {
        // No host took the request, so no answer will ever come: end it as a failed
        // advertisement rather than leave the game standing still for good.
        Self().onReward = Action();
        Self().ReceiveRewardFromAndroid(kNoHostAnswer);
    }
}

void AdEmpty::ReceiveRewardFromAndroid(const std::string& rewardIndex) {
    AdEmpty& self = Self();
    RestartTimeOnExit restart;
    if (rewardIndex.find("fail") != std::string::npos) {
        if (self.onFail) {
            Action fail = self.onFail;  // a copy: the action may replace onFail while it runs
            fail();
        }
    } else if (rewardIndex == kRewardAnswer) {
        // Taken out before it runs, so that it can never be granted twice and a new
        // request made from inside it keeps its own success action.
        Action reward = std::exchange(self.onReward, Action());
        if (reward) reward();
    }
}

void AdEmpty::Btn_Yes() {
    eng::Time::SetTimeScale(0.0f);
    if (eng::SceneObject* dialog = RewardDialog()) dialog->SetActive(false);
    Self().ADShowReward(kRewardAnswer);
}

void AdEmpty::Btn_No() {
    if (eng::SceneObject* dialog = RewardDialog()) dialog->SetActive(false);
}

}  // namespace Vantrel::Ads
