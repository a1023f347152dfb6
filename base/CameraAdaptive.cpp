/*
 * Works out the visible width and height at the designed size, then lets ProveWidth enlarge the
 * camera if the screen is too narrow. The design height and the screen height are divisors, so
 * neither may be zero.
 */
#include "base/CameraAdaptive.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneObject.h"

namespace Vantrel::Base_Pastelle {

void CameraAdaptive::Awake() {
    m_camera = Owner().GetComponentRef<eng::Camera>();
    if (!m_camera) {
        eng::Log::Error("CameraAdaptive: no camera on " + Owner().Name() + "; nothing to fit");
        return;
    }
    m_camera->SetOrthographicSize(InitOrthograpgicSize);
    float s = m_camera->OrthographicSize();
    float designRatio = m_designScreenRatio.x / m_designScreenRatio.y;
    m_designCameraWidth = (s + s) * designRatio;
    m_designCameraHeight = s + s;
    m_realScreenRatio = static_cast<float>(eng::Screen::Width()) / static_cast<float>(eng::Screen::Height());
    if (m_ensureWidthOrHeight) ProveWidth();
}

// The size is half the visible height, hence the 0.5. With size 5 and a 1080 by 1920 design the
// width is 10 * 0.5625 = 5.625; a 1080 by 2400 screen has ratio 0.45, so the size becomes 5.625 /
// 0.45 * 0.5 = 6.25.
void CameraAdaptive::ProveWidth() {
    if (m_realScreenRatio < m_designScreenRatio.x / m_designScreenRatio.y) {
        m_camera->SetOrthographicSize(m_designCameraWidth / m_realScreenRatio * 0.5f);
        // The enlarged size replaces the designed one, so GetWidthXRatio starts at 1 and moves
        // only when the camera's size is changed later.
        InitOrthograpgicSize = m_camera->OrthographicSize();
    } else {
        m_camera->SetOrthographicSize(InitOrthograpgicSize);
    }
}

float CameraAdaptive::GetWidthXRatio() const { return InitOrthograpgicSize / m_camera->OrthographicSize(); }

}  // namespace Vantrel::Base_Pastelle
