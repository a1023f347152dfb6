#pragma once
// An orthographic camera. Cameras draw by depth (lower first): each clears as its flags
// say, draws the sprite renderers on the layers of its culling mask, then the canvases
// drawn by it. Switching one on or off is traced.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    Camera() { AddRole(ComponentRole::Camera); }
    float orthographicSize = 5.0f;  // half the view height in world units
    bool orthographic = true;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::FromHex(0x314D79);
    unsigned cullingMask = ~0u;

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float s) { orthographicSize = s; }

    // World point to screen pixels (origin top left), for the current screen size.
    Vec2 WorldToScreen(Vec3 world) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    // Enabled cameras on active objects, by depth (stable for equal depths).
    static std::vector<Camera*> AllByDepth();

    void OnEnabledChanged() override;
};

void RegisterGraphicsComponents();

}  // namespace eng
