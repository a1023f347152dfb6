/*
 * Switches scenes directly or from a timer callback and keeps the scene names in two statics
 * shared by both ways. The delayed way needs TimeSystem started, because its timer is stepped from
 * there.
 */
#include "base/SceneSystem.h"

#include "base/GlobalSystem.h"
#include "base/ResourceSystem.h"
#include "base/TimeSystem.h"
#include "base/UISystem.h"
#include "engine/core/Scenes.h"

namespace Vantrel::Base_Pastelle {

std::optional<std::string> SceneSystem::m_curSceneName;
std::optional<std::string> SceneSystem::m_nextSceneName;

eng::Scene SceneSystem::GetCurScene() { return eng::Scenes::Active(); }

void SceneSystem::LoadScene(const std::string& name, eng::Callback<> finished) {
    m_nextSceneName = name;
    eng::Scenes::Load(name);
    // Set before the engine has actually switched, so finished already reads the new name.
    m_curSceneName = m_nextSceneName;
    m_nextSceneName.reset();
    if (finished) finished();
    ResourceSystem::ClearAllUnsedDataAsync();
}

void SceneSystem::LoadSceneWithShowLoadUI(const std::string& name, eng::Callback<> finished) {
    UISystem::PushUIPanel(GLOBAL_SYSTEM::PATH_PANEL_LOAD);
    m_nextSceneName = name;
    TimeSystem::AddTimeCallback(
        LOAD_UI_SECONDS,
        [name, finished] {
            // Runs after the caller has returned, which is why name and finished are captured as
            // copies.
            eng::Scenes::Load(name);
            m_curSceneName = m_nextSceneName;
            m_nextSceneName = name;
            if (finished) finished();
        },
        false, true);
}

}  // namespace Vantrel::Base_Pastelle
