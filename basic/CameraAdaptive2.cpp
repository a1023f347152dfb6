#include "basic/CameraAdaptive2.h"

#include "engine/core/Platform.h"
#include "engine/core/SceneObject.h"

namespace Vantrel::Basic_Tovarin {

void CameraAdaptive2::Awake() {
    m_camera = Owner().GetComponentRef<eng::Camera>();
    if (!m_camera) return;
    m_camera->SetOrthographicSize(InitOrthograpgicSize);
    const float s = m_camera->OrthographicSize();
    m_designCameraWidth = (s + s) * m_designScreenRatio;
    m_designCameraHeight = s + s;
    m_realScreenRatio = static_cast<float>(eng::Screen::Width()) / static_cast<float>(eng::Screen::Height());
    ProveWidth();
}

void CameraAdaptive2::ProveWidth() {
    if (m_designScreenRatio > m_realScreenRatio)
        m_camera->SetOrthographicSize(m_designCameraWidth / m_realScreenRatio * 0.5f);
}

}  // namespace Vantrel::Basic_Tovarin
