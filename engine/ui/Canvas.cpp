/*
 * Places UI rectangles by climbing the object tree. UIRectOf goes up to the root canvas, takes the
 * screen size divided by the scale factor there, and lets each level on the way back place itself
 * through UIRectIn. ScreenRectOf multiplies the result by that same factor to get pixels. Nothing
 * is cached, so every call follows the current screen size but repeats the climb.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineParts.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/AspectRatioFitter.h"

namespace eng {

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // A screen or reference side of zero would give a zero factor, an infinite one or a logarithm
    // of zero, and CanvasRect divides by the factor.
    if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float wr = static_cast<float>(screenWidth) / referenceResolution.x;
    float hr = static_cast<float>(screenHeight) / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(wr, hr);
        case ScreenMatchMode::Shrink: return std::max(wr, hr);
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending in log space makes a match of 0.5 treat doubling the width like
            // halving the height.
            float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // With wr = 2, hr = 0.5 and m = 0.5 the logarithms 1 and -1 blend to 0, a factor of 1;
            // a plain average would give 1.25.
            float lw = std::log2(wr), lh = std::log2(hr);
            return std::exp2(lw + (lh - lw) * m);
        }
    }
    return 1.0f;
}

namespace {
// The first component of `object` in a role, as GetComponent finds the first of a kind,
// without a cast of each component: the drawing walks ask every frame.
template <class T> T* FirstInRole(const SceneObject& object, ComponentRole role) {
    // The cast is unchecked, so a role may be added only by the class asked for here or one
    // derived from it.
    for (auto& c : object.Components())
        if (c->HasRole(role) && !c->IsDestroyed()) return static_cast<T*>(c.get());
    return nullptr;
}
}  // namespace

float Canvas::ScaleFactor() const {
    const Canvas* root = FindRootCanvasOf(Owner());
    // The search skips destroyed canvases, so it can come back empty while this one is going away.
    if (!root) root = this;
    const ScreenState& screen = ScreenOf(Owner().GetEngine());
    const auto* scaler = FirstInRole<const CanvasScaler>(root->Owner(), ComponentRole::CanvasScaler);
    if (!scaler || !scaler->Enabled()) return 1.0f;
    return scaler->ScaleFactorFor(screen.Width(), screen.Height());
}

Rect Canvas::CanvasRect() const { return CanvasRect(ScaleFactor()); }

Rect Canvas::CanvasRect(float s) const {
    const ScreenState& screen = ScreenOf(Owner().GetEngine());
    return {0, 0, static_cast<float>(screen.Width()) / s, static_cast<float>(screen.Height()) / s};
}

Camera* Canvas::DrawingCamera() const {
    if (renderMode != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = worldCamera.TryGet();
    // A canvas whose camera is switched off gets nullptr, the same as an overlay, so DrawOrder
    // puts it after every camera.
    return cam && cam->IsActiveAndEnabled() && cam->Owner().IsAlive() ? cam : nullptr;
}

Canvas* FindCanvasOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* c = FirstInRole<Canvas>(*o, ComponentRole::Canvas)) return c;
    return nullptr;
}

// Climbs to the top without stopping, so the last canvas met wins. Enabled is not checked: a
// switched-off canvas still counts as the root.
Canvas* FindRootCanvasOf(const SceneObject& object) {
    Canvas* found = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* c = FirstInRole<Canvas>(*o, ComponentRole::Canvas)) found = c;
    return found;
}

Rect UIRectIn(const SceneObject& object, const Rect& parent) {
    const RectTransform* rt = object.GetRectTransform();
    if (!rt) return parent;
    Rect placed = rt->LocalRectIn(parent);
    // The first enabled fitter decides the shape; later ones on the object are ignored.
    for (auto& c : object.Components()) {
        if (!c->HasRole(ComponentRole::LayoutFitter) || !c->Enabled() || c->IsDestroyed()) continue;
        return static_cast<const AspectRatioFitter*>(c.get())->Fit(placed, parent, rt->pivot);
    }
    return placed;
}

Rect UIRectOf(const SceneObject& object) {
    // Only the root canvas ends the climb with the screen's rectangle; a nested canvas is placed
    // like any other object. Without a canvas above, the topmost object gives an empty rectangle.
    if (auto* c = object.GetComponent<Canvas>(); c && FindRootCanvasOf(object) == c) return c->CanvasRect();
    if (!object.Parent()) return {};
    return UIRectIn(object, UIRectOf(*object.Parent()));
}

// The rectangle's top edge becomes its y: y 10 and height 20 at scale 2 on a screen 600 high give
// 600 - 30 * 2 = 540, with height 40.
Rect ReferenceToScreen(const Rect& r, float scale, int screenHeight) {
    return {r.x * scale, static_cast<float>(screenHeight) - r.YMax() * scale, r.width * scale, r.height * scale};
}

Rect ScreenRectOf(const SceneObject& object) {
    const Canvas* root = FindRootCanvasOf(object);
    if (!root) return {};
    return ReferenceToScreen(UIRectOf(object), root->ScaleFactor(), ScreenOf(object.GetEngine()).Height());
}

}  // namespace eng
