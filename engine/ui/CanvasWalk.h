#pragma once
// Walks a canvas tree depth first (parent before children, children in order), visiting
// every active object with its screen rectangle and combined canvas-group state. Drawing
// and hit testing both walk this way, so they agree on places and on what is on top.
// Drawing also follows the motion and press poses down the tree (WalkCanvasPosed); hit
// testing does not, so that what moves never changes what a tap hits. Drawing visits only
// what may show: it leaves out every subtree faded out entirely (the screens kept at
// alpha 0 until they are wanted, most of the UI at any time), unless some canvas group
// ignores the groups above it and so could show inside one.
#include <type_traits>

#include "engine/core/EngineParts.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/DrawPose.h"
#include "engine/ui/Canvas.h"

namespace eng {

// The draw pose of a UI object given the pose above it: its transform's motion, and the
// press feedback when it is a button or toggle.
DrawPose UIPoseOf(
    const SceneObject& object, const DrawPose& above, const Rect& screen, const GroupState& state, float scale);

namespace detail {
struct NoPose {};

// What stays the same over one walk of a canvas.
struct WalkSettings {
    float scale;       // reference units to pixels
    int screenHeight;  // pixels
    bool leaveOutHidden;
};

template <bool Posed, class Carry, class Visit>
void WalkUITree(const SceneObject& object, const Rect& parentRect, GroupState above, const Carry& carried,
    const WalkSettings& walk, Visit& visit);

// Visits `object` (its rectangle `rect` in reference units), then walks its children.
template <bool Posed, class Carry, class Visit>
void VisitThenChildren(const SceneObject& object, const Rect& rect, const GroupState& state, const Carry& carried,
    const WalkSettings& walk, Visit& visit) {
    if (walk.leaveOutHidden && state.alpha <= 0) return;
    Rect screen = ReferenceToScreen(rect, walk.scale, walk.screenHeight);
    if constexpr (Posed) {
        DrawPose pose = UIPoseOf(object, carried, screen, state, walk.scale);
        visit(object, screen, state, pose);
        for (const SceneObject* child : object.Children()) WalkUITree<Posed>(*child, rect, state, pose, walk, visit);
    } else {
        visit(object, screen, state);
        for (const SceneObject* child : object.Children()) WalkUITree<Posed>(*child, rect, state, carried, walk, visit);
    }
}

template <bool Posed, class Carry, class Visit>
void WalkUITree(const SceneObject& object, const Rect& parentRect, GroupState above, const Carry& carried,
    const WalkSettings& walk, Visit& visit) {
    if (!object.ActiveSelf() || !object.IsAlive()) return;
    GroupState state = ApplyGroups(object, above);
    if (walk.leaveOutHidden && state.alpha <= 0) return;
    VisitThenChildren<Posed>(object, UIRectIn(object, parentRect), state, carried, walk, visit);
}

template <bool Posed, class Visit> void WalkRootCanvas(const Canvas& canvas, Visit& visit) {
    const SceneObject& root = canvas.Owner();
    GroupState above = root.Parent() ? CombinedGroupState(*root.Parent()) : GroupState{};
    using Carry = std::conditional_t<Posed, DrawPose, NoPose>;
    WalkSettings walk{
        canvas.ScaleFactor(), ScreenOf(root.GetEngine()).Height(), Posed && !CanvasGroup::AnyIgnoresParentGroups()};
    VisitThenChildren<Posed>(root, canvas.CanvasRect(walk.scale), ApplyGroups(root, above), Carry{}, walk, visit);
}
}  // namespace detail

// visit(const SceneObject&, const Rect& screenPixels, const GroupState&). The canvas
// object itself is visited first. Expects a root canvas on an active object.
template <class Visit> void WalkCanvas(const Canvas& canvas, Visit&& visit) {
    detail::WalkRootCanvas<false>(canvas, visit);
}

// As WalkCanvas, with a fourth argument: the object's draw pose (const DrawPose&).
template <class Visit> void WalkCanvasPosed(const Canvas& canvas, Visit&& visit) {
    detail::WalkRootCanvas<true>(canvas, visit);
}

}  // namespace eng
