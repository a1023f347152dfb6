#pragma once
// The Basic framework's game manager: a singleton component on its own scene object
// "GameManager", created on first use by Instance.
//
// Before its first frame it runs the start-up sequence: the engine log goes off, the
// logic managers of the game's code module are discovered and created, OnInit lets them
// load their data, the seven services start (audio, typed events, templates, recycle
// pools, text, timers, UI), and OnEnter is raised. Then it raises OnUpdate once a frame
// unless paused. It does not survive scene loads: each scene visit builds a new one.
//
// The managers belong to it; the services only refer to its scene object (audio sources,
// tasks) and drop those references when cleared.
#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace Vantrel::Basic_Tovarin {

class ManagerBase;

class GameManager : public eng::Component {
public:
    // The live game manager; creates one (removing any other) when there is none.
    static GameManager& Instance();
    // Whether a live game manager exists and has not been cleared.
    static bool IsAlive();

    // The discovered manager of exactly the type T; throws "GetManager() is error!".
    template <class T> std::shared_ptr<T> GetManager() const {
        auto it = m_managersDic.find(typeid(T));
        if (it == m_managersDic.end()) throw std::runtime_error("GetManager() is error!");
        return std::static_pointer_cast<T>(it->second);
    }

    // Tear-down: the services stop in start-up order, then OnClear is raised. Listeners
    // and managers stay in place.
    void Clear();
    // The first half of Clear: the seven services stop in start-up order. Also for
    // tear-downs that have no game manager left to ask.
    static void ClearServices();
    void PauseGame() { m_pause = true; }
    void ResumeGame() { m_pause = false; }
    // Clear, then quit the application.
    void ExitGame();

    eng::Delegate<> OnInit;    // once, after discovery, before the services start
    eng::Delegate<> OnUpdate;  // once a frame while not paused
    eng::Delegate<> OnClear;   // last step of Clear
    eng::Delegate<> OnEnter;   // once, after the services have started
    // Once a service, with its name, as the start-up has started it: lets a watcher see
    // the start-up's order and what each start brought up.
    eng::Delegate<const char*> OnServiceStarted;

    void Start() override;
    void Update() override;

private:
    void DO_SYSTEM();
    void FindAllManager();

    static std::mutex m_lock;
    static eng::Ref<GameManager> m_instance;

    bool m_isAlive = false;
    std::unordered_map<std::type_index, std::shared_ptr<ManagerBase>> m_managersDic;
    bool m_pause = false;
};

}  // namespace Vantrel::Basic_Tovarin
