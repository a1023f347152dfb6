/*
 * Looks the camera up by object name on each call, so no reference has to survive a scene change.
 */
#include "egg/MainCameraSwitch.h"

#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"

namespace Vantrel::Basic_Tovarin {

void SetMainCameraOn(bool on) {
    eng::SceneObject* object = eng::Objects::Find("Main Camera");
    if (!object) return;
    if (auto* camera = object->GetComponent<eng::Camera>()) camera->SetEnabled(on);
}

}  // namespace Vantrel::Basic_Tovarin
