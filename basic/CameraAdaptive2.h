#pragma once
// Fits an orthographic scene camera to the screen once, when the component is created:
// the scene is designed for 16:9 landscape, so on a narrower screen (a 4:3 tablet) the
// orthographic size grows until the full design width is visible; on 16:9 or wider the
// designed size stays. Needs a camera on its own object; without one it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/graphics/Camera.h"

namespace Vantrel::Basic_Tovarin {

class CameraAdaptive2 : public eng::Component {
public:
    // Half the design view height, set in the scene; never changed by the fit.
    float InitOrthograpgicSize = 5.0f;

    void Awake() override;

private:
    void ProveWidth();
    void ProveHeight() {}

    eng::Ref<eng::Camera> m_camera;
    float m_designScreenRatio = 1.7777778f;
    float m_realScreenRatio = 0;
    float m_designCameraWidth = 0;
    float m_designCameraHeight = 0;
};

}  // namespace Vantrel::Basic_Tovarin
