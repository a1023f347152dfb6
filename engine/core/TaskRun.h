#pragma once
// One running task of the engine: the coroutine and the lives of the component and
// scene object it runs on. Engine-internal.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace eng {

class SceneObject;

struct TaskRun {
    Task::Handle handle;
    std::shared_ptr<LifeToken> ownerLife;  // the component's
    std::shared_ptr<LifeToken> ownerObjectLife;
    SceneObject* ownerObject = nullptr;  // valid while ownerObjectLife is alive
    ~TaskRun() {
        if (handle) handle.destroy();
    }
};

}  // namespace eng
