#pragma once
// What the egg scene shows when the Basic framework could not start (a missing or broken
// part catalogue stops the start-up before any panel exists): a notice with a home
// button, instead of a screen with nothing to tap. It is part of the scene, hidden, and
// looks once, on its second frame, whether the framework's panels came up.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Selectables.h"

namespace Vantrel::Basic_Tovarin {

class StartupErrorNotice : public eng::Component {
public:
    eng::Ref<eng::SceneObject> notice;       // shown when the start-up failed
    eng::Ref<eng::SceneObject> eventSystem;  // the notice's own input, as the UI root is missing
    eng::Ref<eng::Button> home;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int m_frames = 0;
    eng::Callback<> m_homeListener;
};

}  // namespace Vantrel::Basic_Tovarin
