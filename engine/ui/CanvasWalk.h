#pragma once
// Walks a canvas tree depth first (parent before children, children in order), visiting
// every active object with its screen rectangle and combined canvas-group state. Drawing
// and hit testing both walk this way, so they agree on places and on what is on top.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace detail {
template <class Visit>
void WalkUITree(const SceneObject& object, const Rect& parentRect, GroupState above, float scale, int screenHeight,
                Visit& visit) {
    if (!object.ActiveSelf() || !object.IsAlive()) return;
    Rect rect = UIRectIn(object, parentRect);
    GroupState state = ApplyGroups(object, above);
    visit(object, ReferenceToScreen(rect, scale, screenHeight), state);
    for (const SceneObject* child : object.Children()) WalkUITree(*child, rect, state, scale, screenHeight, visit);
}
}  // namespace detail

// visit(const SceneObject&, const Rect& screenPixels, const GroupState&). The canvas
// object itself is visited first. Expects a root canvas on an active object.
template <class Visit>
void WalkCanvas(const Canvas& canvas, Visit&& visit) {
    const SceneObject& root = canvas.Owner();
    int screenHeight = root.GetEngine().GetScreen().Height();
    float scale = canvas.ScaleFactor();
    GroupState above = root.Parent() ? CombinedGroupState(*root.Parent()) : GroupState{};
    GroupState state = ApplyGroups(root, above);
    Rect rect = canvas.CanvasRect();
    visit(root, ReferenceToScreen(rect, scale, screenHeight), state);
    for (const SceneObject* child : root.Children()) detail::WalkUITree(*child, rect, state, scale, screenHeight, visit);
}

}  // namespace eng
