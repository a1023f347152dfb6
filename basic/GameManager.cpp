#include "basic/GameManager.h"

#include <string>

#include "basic/AudioSystem2D.h"
#include "basic/EventSys.h"
#include "basic/GLOBAL_SYSTEM.h"
#include "basic/ManagerBase.h"
#include "basic/PrefabSystem.h"
#include "basic/RecyclePoolSystem.h"
#include "basic/TextSystem.h"
#include "basic/TimeSystem.h"
#include "basic/UISystem.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Platform.h"
#include "engine/core/Reflection.h"

namespace Vantrel::Basic_Tovarin {

namespace {

// The framework's services, in the order in which the game manager starts them and
// clears them.
struct Service {
    const char* name;
    void (*init)();
    void (*clear)();
};
// Of the typed event tables only the int one is listed, so an EventSys with another payload type
// is neither started nor cleared from here.
const Service kServices[] = {
    {"AudioSystem2D", &AudioSystem2D::Init, &AudioSystem2D::Clear},
    {"EventSys<int>", &EventSys<int>::Init, &EventSys<int>::Clear},
    {"PrefabSystem", &PrefabSystem::Init, &PrefabSystem::Clear},
    {"RecyclePoolSystem", &RecyclePoolSystem::Init, &RecyclePoolSystem::Clear},
    {"TextSystem", &TextSystem::Init, &TextSystem::Clear},
    {"TimeSystem", &TimeSystem::Init, &TimeSystem::Clear},
    {"UISystem", &UISystem::Init, &UISystem::Clear},
};

}  // namespace

std::mutex GameManager::m_lock;
eng::Ref<GameManager> GameManager::m_instance;

GameManager& GameManager::Instance() {
    if (!m_instance) {
        std::lock_guard lock(m_lock);
        // Any other game manager goes, so that exactly one drives the framework.
        auto others = eng::Objects::FindAll<GameManager>();
        for (auto it = others.rbegin(); it != others.rend(); ++it) eng::Objects::Destroy((*it)->Owner());
        auto& gm = eng::Objects::Create("GameManager").AddComponent<GameManager>();
        m_instance = gm.SelfRef<GameManager>();
        gm.m_isAlive = true;
    }
    return *m_instance;
}

bool GameManager::IsAlive() { return m_instance && m_instance->m_isAlive; }

void GameManager::Start() {
    if (m_instance.TryGet() != this) {
        eng::Objects::Destroy(Owner());
        return;
    }
    DO_SYSTEM();
}

void GameManager::DO_SYSTEM() {
    eng::Log::SetEnabled(false);
    FindAllManager();
    if (OnInit) OnInit.Invoke();
    for (const Service& service : kServices) {
        service.init();
        // Raised even when init returned at once because an OnInit listener had already started
        // the service by using it.
        OnServiceStarted.Invoke(service.name);
    }
    if (OnEnter) OnEnter.Invoke();
}

void GameManager::FindAllManager() {
    m_managersDic.clear();
    m_managersDic.reserve(8);
    if (const eng::Module* module = eng::Reflection::FindModule(GLOBAL_SYSTEM::GAME_MODULE_NAME)) {
        for (const eng::TypeInfo& type : module->Types()) {
            if (type.fullName.find(GLOBAL_SYSTEM::PATH_NAMESPACE) == std::string::npos) continue;
            if (type.type == typeid(ManagerBase) || !type.DerivesFrom<ManagerBase>()) continue;
            if (m_managersDic.contains(type.type)) continue;
            const eng::ConstructorInfo* constructor = type.FindConstructor({}, true);
            if (!constructor)
                throw std::runtime_error(type.fullName + " has no non-public constructor without parameters");
            auto manager = std::dynamic_pointer_cast<ManagerBase>(constructor->invoke({}));
            if (!manager) throw std::runtime_error(type.fullName + " is not a ManagerBase");
            m_managersDic.emplace(type.type, std::move(manager));
            eng::Log::Info("通过反射获取程序集中全体继承ManagerBase类对象: " + type.fullName);
        }
    }
    eng::Log::Info(
        "通过反射获取程序集中全体继承ManagerBase类对象创建实例缓存个数:" + std::to_string(m_managersDic.size()));
}

void GameManager::Update() {
    if (!m_pause && OnUpdate) OnUpdate.Invoke();
}

void GameManager::ClearServices() {
    for (const Service& service : kServices) service.clear();
}

// The services go first, so an OnClear listener that plays a sound would start the audio service
// again; it also sees IsAlive return false.
void GameManager::Clear() {
    ClearServices();
    m_isAlive = false;
    // The object is not destroyed here, so the pause is what keeps Update from raising OnUpdate
    // afterwards; ResumeGame would lift it.
    m_pause = true;
    if (OnClear) OnClear.Invoke();
}

void GameManager::ExitGame() {
    Clear();
    eng::Application::Quit();
}

}  // namespace Vantrel::Basic_Tovarin
