/*
 * Switches the engine to another scene, either directly or by way of the loading scene. Both entry
 * points check the scene file first, then keep the two static names in step with the requests they
 * make. The direct path finishes within the call. The background path shows the loading panel,
 * requests the loading scene and hands the rest to a coroutine on its own host object, which
 * reports progress each frame and releases the switch at the end.
 */
#include "basic/SceneSystem.h"

#include <filesystem>
#include <stdexcept>

#include "basic/CEventType.h"
#include "basic/EventSys.h"
#include "basic/GLOBAL_SYSTEM.h"
#include "basic/LoadingProgressCounter.h"
#include "basic/ResourceSystem.h"
#include "basic/SceneLoadTask.h"
#include "basic/UISystem.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/EngineParts.h"
#include "engine/core/Scenes.h"

namespace Vantrel::Basic_Tovarin {

namespace {

// Refuses, before anything changes, a name that names no scene file: a switch to it
// would leave the game on the scene it is leaving (or stranded on the loading scene).
void RequireScene(const char* operation, const std::string& name) {
    const auto& assets = eng::ConfigOf(eng::CurrentEngine()).assetsDir;
    std::error_code ec;
    // The error_code overload turns a file system error into "no such scene" instead of an
    // exception of another kind. With the name "Menu" the file looked for is Scenes/Menu.scene
    // under the assets folder.
    const bool exists = !name.empty() && name.find("..") == std::string::npos &&
        std::filesystem::is_regular_file(std::filesystem::path(assets) / "Scenes" / (name + ".scene"), ec);
    if (!exists) throw std::runtime_error(std::string(operation) + "() is error! sceneName=" + name);
}

}  // namespace

eng::Scene SceneSystem::GetCurScene() { return eng::Scenes::Active(); }

void SceneSystem::LoadScene(const std::string& name, MyAction<> finished) {
    RequireScene("LoadScene", name);
    m_nextSceneName = name;
    eng::Scenes::Load(name);
    // The name changes as soon as the switch is requested, so inside `finished` CurSceneName
    // already gives the new scene while the engine has yet to make the switch.
    m_curSceneName = m_nextSceneName;
    m_nextSceneName.reset();
    if (finished) finished();
    ResourceSystem::ClearAllUnsedData_Async();
}

void SceneSystem::LoadSceneAsyncOnLoad(const std::string& name, MyAction<> finished) {
    RequireScene("LoadSceneAsyncOnLoad", name);
    UISystem::PushUIPanel(GLOBAL_SYSTEM::PATH_PANEL_LOAD);
    m_nextSceneName = GLOBAL_SYSTEM::PATH_SCENE_LOAD;
    eng::Scenes::Load(GLOBAL_SYSTEM::PATH_SCENE_LOAD);
    m_curSceneName = m_nextSceneName;
    // From here until the task ends, the current name is the loading scene and the next name is
    // the real target.
    m_nextSceneName = name;
    SceneLoadTask& host = SceneLoadTask::Create();
    host.StartTask(LoadSceneAsync(name, std::move(finished), host.OwnerRef()));
}

// The name and callback are taken by value because the coroutine goes on over later frames, after
// the caller's references may have gone.
eng::Task SceneSystem::LoadSceneAsync(std::string name, MyAction<> finished, eng::Ref<eng::SceneObject> host) {
    // Declared first, so it is destroyed after the other locals, whether the task ends normally or
    // by an exception.
    SceneLoadTask::RemoveOnExit removeHost(std::move(host));
    m_nextSceneName = name;
    eng::AsyncOperationPtr operation = eng::Scenes::LoadAsync(name);
    // Holds the loaded scene back, so that the counter can run to its end before the loading scene
    // is replaced.
    operation->SetAllowActivation(false);
    LoadingProgressCounter progress;
    // The loop tests whether there is a value, not the value itself, so a progress of 0 does not
    // end it.
    while (auto percent = progress.Next(operation->Progress())) {
        EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, *percent);
        co_await eng::NextFrame();
    }
    operation->SetAllowActivation(true);
    m_curSceneName = m_nextSceneName;
    m_nextSceneName.reset();
    if (finished) finished();
    ResourceSystem::ClearAllUnsedData_Async();
}

}  // namespace Vantrel::Basic_Tovarin
