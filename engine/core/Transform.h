#pragma once
// Placement of a scene object relative to its parent. A RectTransform (UI rectangle) is a
// Transform with anchors, pivot and edge offsets; the UI layout computes its rectangle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// How motion moves the drawing of an object and of everything below it, about the
// object's own place: a shift, a turn and a scale on top of its placement. Only drawing
// follows it; layout, hit tests, positions and the trace keep to the placement, so that
// what moves never changes what a tap hits.
struct MotionPose {
    Vec3 offset{};    // in the parent's units (reference pixels in the UI)
    float angle = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
    bool AtRest() const { return offset == Vec3{} && angle == 0 && scale == Vec2{1, 1}; }
};

class Transform : public Component {
public:
    Vec3 localPosition{};
    Quat localRotation{};
    Vec3 localScale{1, 1, 1};
    // Written by motion components; never read from or written to files.
    MotionPose motion;

    Vec3 Position() const;  // world
    Quat Rotation() const;  // world
    Vec3 LossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);

    Transform* Parent() const;
    // Same as SceneObject::SetParent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const;
    Transform* Child(size_t index) const;
    // Descendant by "a/b/c" path relative to this transform; nullptr when missing.
    Transform* Find(std::string_view path) const;
};

enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Lower-left corner relative to the lower-left anchor, and upper-right relative to the upper-right one.
    Vec2 offsetMin{-50, -50};
    Vec2 offsetMax{50, 50};

    Vec2 SizeDelta() const { return offsetMax - offsetMin; }
    void SetSizeDelta(Vec2 size);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 pos);
    // Places the rectangle `inset` from the parent's edge with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The rectangle in the parent's rectangle space, given the parent's rectangle.
    Rect LocalRectIn(const Rect& parentRect) const;
};

}  // namespace eng
