/*
 * Converts between a transform's stored local placement and world space, and edits UI rectangles
 * through their anchors and offsets. World values are not cached: each getter climbs the parent
 * chain, and the setters solve the same formulas for the local value. For rectangles only the
 * offsets are stored; size and anchored position are derived from them.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace eng {

Transform* Transform::Parent() const {
    auto* p = Owner().Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vec3 Transform::Position() const {
    const Transform* p = Parent();
    if (!p) return localPosition;
    // Scale first, then turn, then shift. With an unturned parent at x = 10 and scale 2, local x =
    // 3 gives 10 + 2 * 3 = 16.
    return p->Position() + p->Rotation().Rotate(Scale(p->LossyScale(), localPosition));
}

Quat Transform::Rotation() const {
    const Transform* p = Parent();
    return p ? p->Rotation() * localRotation : localRotation;
}

Vec3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p ? Scale(p->LossyScale(), localScale) : localScale;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = Parent();
    if (!p) {
        localPosition = world;
        return;
    }
    Vec3 rel = p->Rotation().Inverse().Rotate(world - p->Position());
    Vec3 s = p->LossyScale();
    // Undoes Position() in reverse order: world x = 16 under that parent gives (16 - 10) / 2 = 3.
    // An axis with parent scale 0 cannot be inverted and gets 0.
    localPosition = {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0, s.z != 0 ? rel.z / s.z : 0};
}

void Transform::SetRotation(Quat world) {
    const Transform* p = Parent();
    // Rotation() puts the parent's turn on the left, so its inverse must be applied on the left
    // too.
    localRotation = p ? p->Rotation().Inverse() * world : world;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Owner().SetParent(parent ? &parent->Owner() : nullptr, worldPositionStays);
}

size_t Transform::ChildCount() const { return Owner().Children().size(); }
Transform* Transform::Child(size_t index) const { return &Owner().Children().at(index)->GetTransform(); }

Transform* Transform::Find(std::string_view path) const {
    auto* o = Owner().FindDescendant(path);
    return o ? &o->GetTransform() : nullptr;
}

void RectTransform::SetSizeDelta(Vec2 size) {
    // Read before the offsets change, as it is computed from them. The pivot stays in place:
    // offsets -50 and 50 with pivot 0.5 and new size 200 become -100 and 100.
    Vec2 pos = AnchoredPosition();
    offsetMin = pos - Vec2{size.x * pivot.x, size.y * pivot.y};
    offsetMax = offsetMin + size;
}

Vec2 RectTransform::AnchoredPosition() const {
    // The pivot's offset from the point between the anchors that the pivot selects.
    Vec2 size = SizeDelta();
    return {offsetMin.x + size.x * pivot.x, offsetMin.y + size.y * pivot.y};
}

void RectTransform::SetAnchoredPosition(Vec2 pos) {
    // Moving both corners by the same amount keeps the size.
    Vec2 d = pos - AnchoredPosition();
    offsetMin = offsetMin + d;
    offsetMax = offsetMax + d;
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
    bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
    float anchor = fromEnd ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin.x = anchorMax.x = anchor;
        // From the right or top edge the offsets are negative: inset 10 and size 30 give -40 and
        // -10. Both anchors sit on that edge, so the size does not depend on the parent's; the
        // other axis is untouched.
        float lo = fromEnd ? -inset - size : inset;
        offsetMin.x = lo;
        offsetMax.x = lo + size;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        float lo = fromEnd ? -inset - size : inset;
        offsetMin.y = lo;
        offsetMax.y = lo + size;
    }
}

Rect RectTransform::LocalRectIn(const Rect& parent) const {
    // Each corner follows its own anchor. In a parent 200 wide at x = 0, anchors 0 and 1 with
    // offsets 10 and -10 span 10 to 190, a width of 180. Crossed corners give a negative size,
    // which is not clamped.
    float x0 = parent.x + parent.width * anchorMin.x + offsetMin.x;
    float y0 = parent.y + parent.height * anchorMin.y + offsetMin.y;
    float x1 = parent.x + parent.width * anchorMax.x + offsetMax.x;
    float y1 = parent.y + parent.height * anchorMax.y + offsetMax.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
