/*
 * Drives the four dressing pages from two values that must move together, the page index and the
 * kind on show. AddCallbackToBtn either asks PartManager for a picture of the current kind or
 * turns the page; ShowKind then swaps title and item group, and Refreshlocks1 must follow it
 * because it reads the new kind. InitData comes first, as it fills the references the rest use.
 * Lock taps take their own path, through UnlockGroup1 and UnlockGroup2, whose reward actions may
 * run much later.
 */
#include "egg/Game2Panel.h"

#include <string_view>

#include "ads/AdEmpty.h"
#include "basic/GameManager.h"
#include "basic/Helper2.h"
#include "basic/ResourceSystem.h"
#include "basic/UISystem.h"
#include "egg/GLOBAL_BUSSINESS.h"
#include "egg/PartManager.h"
#include "engine/core/SceneObject.h"

namespace Vantrel::Basic_Tovarin {
namespace {

// Item button names and the row number each chooses. Either family of names may be used
// by a group of the template.
constexpr std::pair<std::string_view, int> kItemButtons[] = {
    {"Btn-Item", 0},
    {"Btn-Item0", 0},
    {"Btn-Item (1)", 1},
    {"Btn-Item1", 1},
    {"Btn-Item (2)", 2},
    {"Btn-Item2", 2},
    {"Btn-Item (3)", 3},
    {"Btn-Item3", 3},
    {"Btn-Item4", 4},
    {"Btn-Item5", 5},
    {"Btn-Item6", 6},
    {"Btn-Item7", 7},
};

// Asks the player, in Chinese, to watch an advertisement to unlock.
constexpr const char* kUnlockQuestion = "观看广告解锁";

const char* TitleOf(PartType type) {
    switch (type) {
        case PartType::EMOJI: return "表情";
        case PartType::FOOT: return "脚";
        case PartType::COAT: return "衣服";
        case PartType::HAT: return "头饰";
        default: return "";
    }
}

void SetShown(const eng::Ref<eng::Transform>& t, bool shown) { t->Owner().SetActive(shown); }

}  // namespace

Game2Panel::~Game2Panel() = default;

void Game2Panel::InitData() {
    eng::Transform* root = m_rectTran.TryGet();
    Text_Title = Helper2::FindChild<eng::Text>(root, "Image-BG/Image-SelectItems/Image-Title/Text-Title");
    Empty_Items = Helper2::FindChild<eng::Transform>(root, "Image-BG/Image-SelectItems/Empty-Items");
    Empty_Items2 = Helper2::FindChild<eng::Transform>(root, "Image-BG/Image-SelectItems/Empty-Items (1)");
    m_finishButton = Helper2::FindChild<eng::Transform>(root, "Image-BG/Button-Finish");

    m_locks1 = Helper2::FindChilds<eng::Button>(Empty_Items, "lock");
    m_locks2 = Helper2::FindChilds<eng::Button>(Empty_Items2, "lock");

    m_curPartType = PartTypeData.front();
    Text_Title->SetText(TitleOf(m_curPartType));

    SetShown(Empty_Items, true);
    Empty_Images1 = Helper2::FindChilds<eng::Image>(Empty_Items, "Btn-Item");
    SetShown(Empty_Items2, false);
    Empty_Images2 = Helper2::FindChilds<eng::Image>(Empty_Items2, "Btn-Item");

    FillGroup(Empty_Images1, m_curPartType);

    // Each lock starts closed for the three kinds sharing group 1. HAT gets no entry, so
    // Refreshlocks1 returns early on the hat page.
    const std::vector<bool> closed(m_locks1.size(), true);
    m_allLocks = {{PartType::EMOJI, closed}, {PartType::FOOT, closed}, {PartType::COAT, closed}};
    m_unlockKinds.assign(m_locks1.size(), PartType::NONE);
    m_unlockActions1.resize(m_locks1.size());
    m_unlockActions2.resize(m_locks2.size());

    for (size_t i = 0; i < m_locks1.size(); ++i) m_lockListeners.Add(m_locks1[i], [this, i] { UnlockGroup1(i); });
    for (size_t i = 0; i < m_locks2.size(); ++i) m_lockListeners.Add(m_locks2[i], [this, i] { UnlockGroup2(i); });
}

void Game2Panel::Show() {
    UIPanel::Show();
    // Index and kind go back to the first page together. m_allLocks is not reset, so locks opened
    // earlier stay open on the next showing.
    m_curIndex = 0;
    ShowKind(PartTypeData.front());
    // The locks may still show the kind the panel was left on.
    Refreshlocks1();
    SetFinishShown(false);
}

void Game2Panel::Refreshlocks1() {
    auto it = m_allLocks.find(m_curPartType);
    if (it == m_allLocks.end()) return;
    for (size_t i = 0; i < it->second.size() && i < m_locks1.size(); ++i)
        if (m_locks1[i]) m_locks1[i]->Owner().SetActive(it->second[i]);
}

void Game2Panel::AddCallbackToBtn(const std::string& btnName) {
    // The kind on show gives the number its meaning: "Btn-Item (2)" calls ChangedPartSp(FOOT, 2)
    // on the shoe page and ChangedPartSp(HAT, 2) on the hat page.
    for (const auto& [name, number] : kItemButtons) {
        if (btnName == name) {
            GameManager::Instance().GetManager<PartManager>()->ChangedPartSp(m_curPartType, number);
            return;
        }
    }
    if (btnName == "Button-Next") {
        NextPage();
    } else if (btnName == "Button-Last") {
        LastPage();
    } else if (btnName == "Button-Finish") {
        UISystem::PushUIPanel(GLOBAL_BUSSINESS::PREFAB_PANEL_END);
        Ads::AdEmpty::Instance()->ADShowNative();
    }
}

void Game2Panel::NextPage() {
    // On the last page the index goes from 3 to 4, above m_maxIndex, so it is put back to 3 and
    // the hat page stays.
    if (++m_curIndex > m_maxIndex) {
        m_curIndex = m_maxIndex;
        SetFinishShown(true);
        return;
    }
    switch (m_curPartType) {
        case PartType::EMOJI: ShowKind(PartType::FOOT); break;
        case PartType::FOOT: ShowKind(PartType::COAT); break;
        case PartType::COAT: ShowKind(PartType::HAT); break;
        case PartType::HAT: ShowKind(PartType::EMOJI); break;
        default: break;
    }
    Refreshlocks1();
}

void Game2Panel::LastPage() {
    // On the first page the index becomes -1; it is put back to 0 and the colour panel opens
    // instead.
    if (--m_curIndex < 0) {
        m_curIndex = 0;
        UISystem::PushUIPanel(GLOBAL_BUSSINESS::PREFAB_PANEL_GAME1);
    } else {
        switch (m_curPartType) {
            case PartType::FOOT: ShowKind(PartType::EMOJI); break;
            case PartType::COAT: ShowKind(PartType::FOOT); break;
            case PartType::HAT: ShowKind(PartType::COAT); break;
            case PartType::EMOJI: ShowKind(PartType::HAT); break;
            default: break;
        }
        Refreshlocks1();
    }
    // Any step back hides the finish button until the player presses on past the last page again.
    SetFinishShown(false);
}

void Game2Panel::ShowKind(PartType type) {
    m_curPartType = type;
    Text_Title->SetText(TitleOf(type));
    const bool hats = type == PartType::HAT;
    if (hats) {
        SetShown(Empty_Items, false);
        FillGroup(Empty_Images2, type);
        SetShown(Empty_Items2, true);
    } else {
        FillGroup(Empty_Images1, type);
        SetShown(Empty_Items, true);
        SetShown(Empty_Items2, false);
    }
}

void Game2Panel::FillGroup(const std::vector<eng::Ref<eng::Image>>& images, PartType type) {
    // Picture i shows the i-th row in file order, while a tap finds its row by Number, so the
    // catalogue must keep the two in step. at() throws when a kind has fewer rows than the group
    // has pictures.
    const auto& rows = GameManager::Instance().GetManager<PartManager>()->GetPartDatas(type);
    for (size_t i = 0; i < images.size(); ++i)
        images[i]->SetSprite(ResourceSystem::LoadAsset<eng::Sprite>(rows.at(i).SpriteLoadPath.value_or("")));
}

void Game2Panel::SetFinishShown(bool shown) { m_finishButton->Owner().SetActive(shown); }

void Game2Panel::UnlockGroup1(size_t i) {
    // Written on every tap, outside the test below, because the reused action reads the kind from
    // here when the reward arrives. Lock 2 tapped for the shoes and rewarded on the coat page
    // clears the FOOT flag 2, and the refresh redraws the coat's own flags.
    m_unlockKinds[i] = m_curPartType;
    if (!m_unlockActions1[i]) {
        // The advertisement may answer after the panel is gone (the scene was left).
        m_unlockActions1[i] = [self = std::weak_ptr(std::static_pointer_cast<Game2Panel>(weak_from_this().lock())), i] {
            auto panel = self.lock();
            if (!panel) return;
            auto it = panel->m_allLocks.find(panel->m_unlockKinds[i]);
            if (it != panel->m_allLocks.end() && i < it->second.size()) it->second[i] = false;
            panel->Refreshlocks1();
        };
    }
    Ads::AdEmpty::Instance()->ShowRewardPanel(kUnlockQuestion, m_unlockActions1[i], {});
}

void Game2Panel::UnlockGroup2(size_t i) {
    // Only the hats use group 2, so no kind is remembered and the lock object is simply hidden.
    // The weak pointer keeps a waiting action from holding the panel alive.
    if (!m_unlockActions2[i]) {
        m_unlockActions2[i] = [self = std::weak_ptr(std::static_pointer_cast<Game2Panel>(weak_from_this().lock())), i] {
            auto panel = self.lock();
            if (panel && panel->m_locks2[i]) panel->m_locks2[i]->Owner().SetActive(false);
        };
    }
    Ads::AdEmpty::Instance()->ShowRewardPanel(kUnlockQuestion, m_unlockActions2[i], {});
}

}  // namespace Vantrel::Basic_Tovarin
