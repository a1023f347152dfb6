/*
 * Creates a scene object that outlives scene loads to run a task on, and destroys it when the
 * task's guard goes.
 */
#include "basic/SceneLoadTask.h"

#include "engine/core/Engine.h"

namespace Vantrel::Basic_Tovarin {

SceneLoadTask& SceneLoadTask::Create() {
    auto& engine = eng::Engine::Current();
    eng::SceneObject& host = engine.CreateObject("SceneLoadTask");
    engine.SurviveSceneLoads(host);
    return host.AddComponent<SceneLoadTask>();
}

SceneLoadTask::RemoveOnExit::~RemoveOnExit() {
    // The host or the engine may already be gone by then.
    if (eng::SceneObject* host = m_host.TryGet())
        if (eng::Engine* engine = eng::Engine::TryCurrent()) engine->Destroy(*host);
}

}  // namespace Vantrel::Basic_Tovarin
