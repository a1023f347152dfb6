/*
 * Makes the surviving host object for a task and destroys it when the guard goes out of scope.
 */
#include "basic/SceneLoadTask.h"

#include "engine/core/EngineParts.h"
#include "engine/core/Objects.h"

namespace Vantrel::Basic_Tovarin {

SceneLoadTask& SceneLoadTask::Create() {
    eng::SceneObject& host = eng::Objects::Create("SceneLoadTask");
    eng::Objects::SurviveSceneLoads(host);
    return host.AddComponent<SceneLoadTask>();
}

SceneLoadTask::RemoveOnExit::~RemoveOnExit() {
    // With the host already gone, or no current engine, there is nothing to destroy.
    if (eng::SceneObject* host = m_host.TryGet())
        if (eng::TryCurrentEngine()) eng::Objects::Destroy(*host);
}

}  // namespace Vantrel::Basic_Tovarin
