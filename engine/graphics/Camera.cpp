/*
 * Places world points on the screen as an orthographic camera sees them, sorts cameras into
 * drawing order, traces their switching, and ties the names used in data to the members of cameras
 * and sprite renderers. WorldToScreen takes its scale from PixelsPerUnit, and both read the screen
 * size at each call, so results kept across a resize go stale.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Objects.h"
#include "engine/core/Platform.h"
#include "engine/core/Trace.h"
#include "engine/graphics/SpriteRenderer.h"

namespace eng {

float Camera::PixelsPerUnit() const {
    float h = static_cast<float>(Screen::Height());
    // With a height of 720 and a size of 5, this gives 72 pixels per unit. A zero or negative size
    // gives 0, which makes WorldToScreen return the screen's centre for any point instead of
    // dividing by zero.
    return orthographicSize > 0 ? h / (2.0f * orthographicSize) : 0.0f;
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    // The position is taken off before the rotation is undone, so the world turns about the camera
    // and not about the origin.
    Vec3 rel = GetTransform().Rotation().Inverse().Rotate(world - GetTransform().Position());
    float ppu = PixelsPerUnit();
    return {Screen::Width() * 0.5f + rel.x * ppu, Screen::Height() * 0.5f - rel.y * ppu};
}

std::vector<Camera*> Camera::AllByDepth() {
    auto cams = Objects::FindAll<Camera>();
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cams;
}

void Camera::OnEnabledChanged() {
    if (Trace::On()) TraceEvent("camera").Str("obj", Owner().Path()).Bool("enabled", Enabled());
}

void SpriteRenderer::SetSprite(SpritePtr sprite) {
    // Setting the sprite already held is neither traced nor noted with the owner.
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    TraceSpriteChange(*this, m_sprite.get());
    Owner().NoteSpriteChange();
}

void RegisterGraphicsComponents() {
    ComponentRegistry::Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("orthographic", &Camera::orthographic)
        .Field("depth", &Camera::depth)
        .Enum("clearFlags", &Camera::clearFlags,
            {{"Skybox", CameraClearFlags::Skybox}, {"SolidColor", CameraClearFlags::SolidColor},
                {"Depth", CameraClearFlags::Depth}, {"Nothing", CameraClearFlags::Nothing}})
        .Field("backgroundColor", &Camera::backgroundColor)
        .Custom<std::vector<std::string>>("cullingMask",
            [](Camera& c, std::vector<std::string> names) {
                // The names replace the default mask of all layers, so an empty list leaves no
                // layer. Layers 0 and 3 give 1 | 8 = 9.
                c.cullingMask = 0;
                for (auto& n : names) {
                    if (n == "Everything") c.cullingMask = ~0u;
                    else if (int l = Layers::NameToLayer(n); l >= 0) c.cullingMask |= 1u << l;
                    else throw std::runtime_error("unknown layer '" + n + "'");
                }
            })
        .Custom<bool>("enabled", [](Camera& c, bool on) { c.SetEnabled(on); });
    // Data sets the sprite through SetSprite, so that change is traced and noted too; the other
    // two fields are written directly.
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::SetSprite)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace eng
