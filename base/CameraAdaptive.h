#pragma once
// Fits an orthographic camera to the screen once, when created: on a screen narrower
// than the design ratio the size grows so that the whole design width stays visible;
// otherwise the designed size stays.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/graphics/Camera.h"

namespace Vantrel::Base_Pastelle {

class CameraAdaptive : public eng::Component {
public:
    eng::Ref<eng::Camera> m_camera;
    eng::Vec2 m_designScreenRatio{};  // design width (x) and height (y)
    float InitOrthograpgicSize = 0;
    bool m_ensureWidthOrHeight = false;

    // InitOrthograpgicSize over the camera's current size.
    float GetWidthXRatio() const;

    void Awake() override;

private:
    void ProveWidth();
    void ProveHeight() {}

    float m_realScreenRatio = 0;
    float m_designCameraWidth = 0;
    float m_designCameraHeight = 0;
};

}  // namespace Vantrel::Base_Pastelle
