#pragma once
// Scene switching for games on the Basic framework: at once, or through the loading
// scene GLOBAL_SYSTEM::PATH_SCENE_LOAD while the target scene loads in the background.
//
// During a background load the progress is raised as the typed event
// CEventType::LOADING_PROGRESS (EventSys<int>) once a frame: the engine's progress in
// percent while it is below 90, then one more per frame up to 100, then 100 once more;
// the frame after that allows the switch to the target scene, which the engine makes at
// the start of the following frame.
//
// The scene-load task must outlive the switch to the loading scene, which destroys the
// game manager. So it runs on a small object of its own, "SceneLoadTask", that survives
// scene loads and removes itself when the task ends.
#include <optional>
#include <string>

#include "basic/MyAction.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

namespace Vantrel::Basic_Tovarin {

class SceneSystem {
public:
    SceneSystem() = delete;

    // The scene the loader last switched to; none before the first switch.
    static const std::optional<std::string>& CurSceneName() { return m_curSceneName; }
    // The scene being loaded; none after a finished switch.
    static const std::optional<std::string>& NextSceneName() { return m_nextSceneName; }
    // A handle of the engine's active scene.
    static eng::Scene GetCurScene();

    // Both throw "<operation>() is error! sceneName=<name>" for a name without a scene
    // file, before anything changes.
    //
    // Asks the engine for the switch (made at the start of the next frame), calls
    // `finished` at once and starts the memory clean-up.
    static void LoadScene(const std::string& name, MyAction<> finished = {});
    // Opens the loading panel, switches to the loading scene and loads `name` in the
    // background; `finished` runs when the switch to `name` is allowed.
    static void LoadSceneAsyncOnLoad(const std::string& name, MyAction<> finished = {});

private:
    static eng::Task LoadSceneAsync(std::string name, MyAction<> finished, eng::Ref<eng::SceneObject> host);

    static inline std::optional<std::string> m_curSceneName;
    static inline std::optional<std::string> m_nextSceneName;
};

}  // namespace Vantrel::Basic_Tovarin
