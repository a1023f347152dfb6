#include "basic/ManagerBase.h"

#include "basic/GameManager.h"

namespace Vantrel::Basic_Tovarin {

ManagerBase::ManagerBase() {
    // Each event asks for the game manager anew, as a manager may be the one to create it.
    auto subscribe = [this](Subscription& s, eng::Delegate<> GameManager::*event, void (ManagerBase::*method)()) {
        GameManager& gm = GameManager::Instance();
        s = {gm.SelfRef<GameManager>(), event, eng::Callback<>::Member(this, method)};
        (gm.*event).Combine(s.listener);
    };
    subscribe(m_subscriptions[0], &GameManager::OnInit, &ManagerBase::InitData);
    subscribe(m_subscriptions[1], &GameManager::OnUpdate, &ManagerBase::UpdateData);
    subscribe(m_subscriptions[2], &GameManager::OnClear, &ManagerBase::ClearData);
}

ManagerBase::~ManagerBase() {
    for (auto& s : m_subscriptions)
        if (GameManager* gm = s.manager.TryGet()) (gm->*s.event).Remove(s.listener);
}

}  // namespace Vantrel::Basic_Tovarin
