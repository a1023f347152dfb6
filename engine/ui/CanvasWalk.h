#pragma once
// Walks a canvas tree depth first (parent before children, children in order), visiting
// every active object with its screen rectangle and combined canvas-group state. Drawing
// and hit testing both walk this way, so they agree on places and on what is on top.
// Drawing also follows the motion and press poses down the tree (WalkCanvasPosed); hit
// testing does not, so that what moves never changes what a tap hits.
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/DrawPose.h"
#include "engine/ui/Canvas.h"

namespace eng {

// The draw pose of a UI object given the pose above it: its transform's motion, and the
// press feedback when it is a button or toggle.
DrawPose UIPoseOf(const SceneObject& object, const DrawPose& above, const Rect& screen, const GroupState& state,
                  float scale);

namespace detail {
struct NoPose {};

template <bool Posed, class Carry, class Visit>
void WalkUITree(const SceneObject& object, const Rect& parentRect, GroupState above, const Carry& carried, float scale,
                int screenHeight, Visit& visit);

// Visits `object` (its rectangle `rect` in reference units), then walks its children.
template <bool Posed, class Carry, class Visit>
void VisitThenChildren(const SceneObject& object, const Rect& rect, const GroupState& state, const Carry& carried,
                       float scale, int screenHeight, Visit& visit) {
    Rect screen = ReferenceToScreen(rect, scale, screenHeight);
    if constexpr (Posed) {
        DrawPose pose = UIPoseOf(object, carried, screen, state, scale);
        visit(object, screen, state, pose);
        for (const SceneObject* child : object.Children())
            WalkUITree<Posed>(*child, rect, state, pose, scale, screenHeight, visit);
    } else {
        visit(object, screen, state);
        for (const SceneObject* child : object.Children())
            WalkUITree<Posed>(*child, rect, state, carried, scale, screenHeight, visit);
    }
}

template <bool Posed, class Carry, class Visit>
void WalkUITree(const SceneObject& object, const Rect& parentRect, GroupState above, const Carry& carried, float scale,
                int screenHeight, Visit& visit) {
    if (!object.ActiveSelf() || !object.IsAlive()) return;
    VisitThenChildren<Posed>(object, UIRectIn(object, parentRect), ApplyGroups(object, above), carried, scale,
                             screenHeight, visit);
}

template <bool Posed, class Visit>
void WalkRootCanvas(const Canvas& canvas, Visit& visit) {
    const SceneObject& root = canvas.Owner();
    GroupState above = root.Parent() ? CombinedGroupState(*root.Parent()) : GroupState{};
    using Carry = std::conditional_t<Posed, DrawPose, NoPose>;
    VisitThenChildren<Posed>(root, canvas.CanvasRect(), ApplyGroups(root, above), Carry{}, canvas.ScaleFactor(),
                             root.GetEngine().GetScreen().Height(), visit);
}
}  // namespace detail

// visit(const SceneObject&, const Rect& screenPixels, const GroupState&). The canvas
// object itself is visited first. Expects a root canvas on an active object.
template <class Visit>
void WalkCanvas(const Canvas& canvas, Visit&& visit) {
    detail::WalkRootCanvas<false>(canvas, visit);
}

// As WalkCanvas, with a fourth argument: the object's draw pose (const DrawPose&).
template <class Visit>
void WalkCanvasPosed(const Canvas& canvas, Visit&& visit) {
    detail::WalkRootCanvas<true>(canvas, visit);
}

}  // namespace eng
