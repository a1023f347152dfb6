#pragma once
// The host of a task that must go on across scene switches: an object "SceneLoadTask" of
// its own that survives scene loads. The task keeps a RemoveOnExit in its frame, so the
// object goes when the task ends, however it ends.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Vantrel::Basic_Tovarin {

class SceneLoadTask : public eng::Component {
public:
    static SceneLoadTask& Create();

    class RemoveOnExit {
    public:
        explicit RemoveOnExit(eng::Ref<eng::SceneObject> host) : m_host(std::move(host)) {}
        ~RemoveOnExit();
        RemoveOnExit(const RemoveOnExit&) = delete;
        RemoveOnExit& operator=(const RemoveOnExit&) = delete;

    private:
        eng::Ref<eng::SceneObject> m_host;
    };
};

}  // namespace Vantrel::Basic_Tovarin
