#pragma once
// Base of the egg game's logic managers. The game manager's discovery creates one
// instance of every concrete subclass in the Basic namespace of the game's code module,
// through a non-public constructor without parameters; so a subclass declares
//   template <class> friend struct eng::Activator;
// and keeps its constructor private or protected.
//
// Construction subscribes InitData, UpdateData and ClearData to the game manager's
// OnInit, OnUpdate and OnClear (creating a game manager when there is none); the
// destructor takes them out again, so a manager never outlives its subscriptions.
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"

namespace Vantrel::Basic_Tovarin {

class GameManager;

class ManagerBase : public eng::ReflectedObject {
public:
    ~ManagerBase() override;
    ManagerBase(const ManagerBase&) = delete;
    ManagerBase& operator=(const ManagerBase&) = delete;

protected:
    ManagerBase();

    virtual void UpdateData() = 0;
    virtual void InitData() = 0;
    virtual void ClearData() = 0;

private:
    struct Subscription {
        eng::Ref<GameManager> manager;
        eng::Delegate<> GameManager::*event;
        eng::Callback<> listener;
    };
    Subscription m_subscriptions[3];
};

}  // namespace Vantrel::Basic_Tovarin
