/*
 * Runs the framework's services and its registered managers from one component. Registering a
 * manager lists it and subscribes its InitData, UpdateData and ClearData to the delegates that
 * start-up, the frame step and Clear raise. List and subscriptions must change together, or a
 * delegate would keep calling a manager that has left. After Clear the list itself is gone, and
 * registering throws.
 */
#include "base/GameManager.h"

#include <algorithm>

#include "ads/AdEmpty.h"
#include "base/AudioSystem2D.h"
#include "base/ManagerBase.h"
#include "base/MessageSystem.h"
#include "base/PrefabSystem.h"
#include "base/TimeSystem.h"
#include "base/UISystem.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Platform.h"

namespace Vantrel::Base_Pastelle {

std::mutex GameManager::m_lock;
eng::Ref<GameManager> GameManager::m_instance;

namespace {
// Adding and removing both build their callbacks through these helpers, since -= has to be given
// the same object and method that += was.
eng::Callback<> InitOf(ManagerBase* m) { return eng::Callback<>::Member(m, &ManagerBase::InitData); }
eng::Callback<> UpdateOf(ManagerBase* m) { return eng::Callback<>::Member(m, &ManagerBase::UpdateData); }
eng::Callback<> ClearOf(ManagerBase* m) { return eng::Callback<>::Member(m, &ManagerBase::ClearData); }
}  // namespace

// The list starts present but empty; a default optional would make AddManagerBase throw.
GameManager::GameManager() : m_allManagerList(std::in_place) {}
GameManager::~GameManager() = default;

GameManager& GameManager::Instance() {
    if (!m_instance) {
        std::lock_guard lock(m_lock);
        if (!m_instance) {
            auto& object = eng::Objects::Create("GameManager");
            m_instance = object.AddComponent<GameManager>().SelfRef<GameManager>();
        }
    }
    return m_instance.Get();
}

GameManager* GameManager::TryInstance() { return m_instance.TryGet(); }

void GameManager::Start() {
    // Only the stored singleton runs the framework; any other copy removes itself.
    if (m_instance.TryGet() != this) {
        eng::Objects::Destroy(Owner());
        return;
    }
    DOTO();
}

void GameManager::DOTO() {
    UISystem::Init();
    TimeSystem::Init();
    PrefabSystem::Init();
    MessageSystem::Init();
    AudioSystem2D::Init();
    m_pause = false;
    if (onFirst) onFirst();
    if (onInit) onInit();
}

void GameManager::Update() {
    if (!m_pause && onUpdate) onUpdate();
}

void GameManager::ClearServices() {
    UISystem::Clear();
    TimeSystem::Clear();
    PrefabSystem::Clear();
    MessageSystem::Clear();
    AudioSystem2D::Clear();
}

void GameManager::Clear() {
    ClearServices();
    m_pause = true;
    // Raised after the services have stopped, so a manager's ClearData finds the audio sources and
    // clip cache already gone, and before the delegates are emptied, or it would reach nobody.
    if (onClear) onClear();
    onFirst.Clear();
    onUpdate.Clear();
    onClear.Clear();
    onInit.Clear();
    m_allManagerList.reset();
}

void GameManager::ExitGame() {
    eng::Log::Info("ExitGame");
    Clear();
    // Through the host when real advertisements are on; without an ad component there is
    // nobody to ask, and the application quits here.
    if (const auto& ad = Vantrel::Ads::AdEmpty::Instance()) ad->ADShowQuit();
    eng::Application::Quit();
}

void GameManager::AddManagerBase(ManagerBase* manager) {
    // Checked before anything changes; a duplicate would otherwise be updated twice a frame.
    if (!manager || !m_allManagerList ||
        std::find(m_allManagerList->begin(), m_allManagerList->end(), manager) != m_allManagerList->end())
        throw BaseError("AddManagerBase() is error!");
    m_allManagerList->push_back(manager);
    onInit += InitOf(manager);
    onUpdate += UpdateOf(manager);
    onClear += ClearOf(manager);
}

void GameManager::RemoveManager(ManagerBase* manager) {
    if (!m_allManagerList) throw BaseError("RemoveManager() is error!");
    auto& list = *m_allManagerList;
    auto found = std::find(list.rbegin(), list.rend(), manager);
    if (!manager || found == list.rend()) throw BaseError("RemoveManager() is error!");
    // A reverse iterator's base() lies one element further on: in A, B, C with B found,
    // found.base() is C and std::next(found).base() is B, the one to erase.
    list.erase(std::next(found).base());
    onInit -= InitOf(manager);
    onUpdate -= UpdateOf(manager);
    // Called directly, because once unsubscribed the manager no longer hears onClear.
    manager->ClearData();
    onClear -= ClearOf(manager);
}

// Unlike RemoveManager, this neither throws for an unknown manager nor calls ClearData, as it
// serves one that is going away.
void GameManager::Forget(ManagerBase* manager) {
    if (!m_allManagerList) return;
    auto& list = *m_allManagerList;
    auto found = std::find(list.begin(), list.end(), manager);
    if (found == list.end()) return;
    list.erase(found);
    onInit -= InitOf(manager);
    onUpdate -= UpdateOf(manager);
    onClear -= ClearOf(manager);
}

}  // namespace Vantrel::Base_Pastelle
