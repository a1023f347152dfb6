#include "app/SimulatedHost.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"

namespace pastelle {
namespace {
// Advertisements that show over the game on a phone.
constexpr std::string_view kCoveringAds[] = {"ADShowNative", "ADShowNative_IntervalTime", "ADShowNative_IntervalNumber",
                                             "ADShowKaiPing", "ADShowChaPing"};
// The object and operation through which the game hears the host's answers.
constexpr const char* kAdObject = "AdEmpty";
constexpr const char* kRewardAnswer = "ReceiveRewardFromAndroid";
}  // namespace

void SimulatedHost::Call(const std::string& method, const std::vector<std::string>&) {
    if (std::find(std::begin(kCoveringAds), std::end(kCoveringAds), method) != std::end(kCoveringAds)) {
        ShowNotice("Ad");
    } else if (method == "YinSiZhengCe") {
        ShowNotice("Privacy policy");
    } else if (method == "DestroyNativeAd") {
        DismissNotice();
    } else if (method == "ADShowReward") {
        m_rewardsDue.push_back(m_engine.RealTime() + kRewardSeconds);
    } else if (method == "ADShowQuit") {
        // The phone's activity shows its leaving advertisement, then closes the program.
        m_engine.GetApplication().Quit();
    }
}

void SimulatedHost::ShowNotice(std::string text) {
    m_notice = std::move(text);
    m_noticeEnds = m_engine.RealTime() + kNoticeSeconds;
}

void SimulatedHost::Update() {
    double now = m_engine.RealTime() + 1e-9;
    if (m_notice && now >= m_noticeEnds) m_notice.reset();
    std::erase_if(m_rewardsDue, [&](double due) {
        if (now < due) return false;
        m_engine.PostHostMessage(kAdObject, kRewardAnswer, "Reward");
        return true;
    });
}

}  // namespace pastelle
