#pragma once
// The driver of the Base framework: a singleton component on its own scene object
// "GameManager". Before its first frame it starts the framework's services in a fixed
// order, runs the first action and raises onInit; every frame it raises onUpdate unless
// paused; Clear tears the services down in the same order and raises onClear.
#include <mutex>
#include <optional>
#include <vector>

#include "base/BaseError.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace Vantrel::Base_Pastelle {

class ManagerBase;

class GameManager : public eng::Component {
public:
    GameManager();
    ~GameManager() override;

    // The singleton, created with its scene object when there is none (or when the stored
    // one has been destroyed, e.g. by a scene change).
    static GameManager& Instance();
    // The stored singleton while it is alive; never creates one.
    static GameManager* TryInstance();

    void Clear();
    // The first step of Clear: the five services stop in start-up order. Also for
    // tear-downs that have no game manager left to ask.
    static void ClearServices();
    void ExitGame();
    void PauseGame(bool pause) { m_pause = pause; }
    bool IsPaused() const { return m_pause; }

    void AddManagerBase(ManagerBase* manager);
    void RemoveManager(ManagerBase* manager);
    template <class T> T& GetManagerBase();
    // The registered managers in order of registration; none after Clear.
    const std::optional<std::vector<ManagerBase*>>& Managers() const { return m_allManagerList; }

    // Run once by the start-up sequence, after the services and before onInit.
    eng::Delegate<> onFirst;
    eng::Delegate<> onInit;
    eng::Delegate<> onUpdate;
    eng::Delegate<> onClear;

    void Start() override;   // the start-up sequence
    void Update() override;  // the per-frame step

private:
    friend class ManagerBase;
    void DOTO();
    // A manager that goes away while registered leaves no dangling entry behind.
    void Forget(ManagerBase* manager);

    static std::mutex m_lock;
    static eng::Ref<GameManager> m_instance;

    bool m_pause = false;
    std::optional<std::vector<ManagerBase*>> m_allManagerList;
};

template <class T> T& GameManager::GetManagerBase() {
    if (m_allManagerList)
        for (ManagerBase* m : *m_allManagerList)
            if (auto* found = dynamic_cast<T*>(m)) return *found;
    throw BaseError("GetManagerBase() is error!");
}

}  // namespace Vantrel::Base_Pastelle
