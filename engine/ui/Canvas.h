#pragma once
// A canvas: the root of a UI tree, drawn in screen space by its camera (or over every
// camera when it has none), ordered among canvases by its camera's depth, then its
// sorting order. Its rectangle covers the screen in reference units (screen pixels
// divided by the scale factor of its CanvasScaler).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Camera;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    Canvas() { AddRole(ComponentRole::Canvas); }
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Ref<Camera> worldCamera;

    // Reference units to screen pixels (a nested canvas follows its root canvas).
    float ScaleFactor() const;
    // The canvas rectangle in reference units, origin bottom left: the whole screen.
    Rect CanvasRect() const;
    // The same, given its ScaleFactor.
    Rect CanvasRect(float scaleFactor) const;
    // The camera that draws it: its world camera when it is drawn by a camera and that
    // camera is enabled on an active object; nullptr when it is drawn over every camera.
    Camera* DrawingCamera() const;
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    CanvasScaler() { AddRole(ComponentRole::CanvasScaler); }
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0: match the width, 1: match the height
    float scaleFactor = 1.0f;         // for ConstantPixelSize

    // The scale factor for a screen of this size.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;
};

// Fades and locks a subtree: alpha, interactable and ray blocking combine down the tree
// (alpha multiplies, the switches AND). Changes are traced.
class CanvasGroup : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;
    float Alpha() const { return m_alpha; }
    bool Interactable() const { return m_interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetAlpha(float a);
    void SetInteractable(bool on);
    void SetBlocksRaycasts(bool on);
    // All three at once, traced once.
    void SetState(float alpha, bool interactable, bool blocksRaycasts);
    bool ignoreParentGroups = false;
    // Whether any canvas group that exists ignores the groups above it, so that part of
    // a subtree faded out entirely may show after all.
    static bool AnyIgnoresParentGroups();

private:
    void TraceState() const;
    size_t m_everyIndex = 0;  // in the list of every canvas group
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

// The combined effect of every canvas group from `object` up to its canvas.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState CombinedGroupState(const class SceneObject& object);
// Its alpha alone, found from `object` upwards: it stops at a group of alpha 0 or one
// that ignores the groups above it, where the whole state would go on to the root.
float CombinedGroupAlpha(const class SceneObject& object);
// The state below `object` given the state above it: its enabled groups applied in turn.
GroupState ApplyGroups(const class SceneObject& object, GroupState above);

// The canvas that an object belongs to (the nearest one above or on it).
Canvas* FindCanvasOf(const class SceneObject& object);
// The outermost canvas above or on it: the one whose rectangle is the screen.
Canvas* FindRootCanvasOf(const class SceneObject& object);

// The UI rectangle of `object` in its parent's rectangle `parent`: where its
// RectTransform places it, in the shape of its aspect ratio fitter if it has one
// enabled; an object without a RectTransform passes `parent` through.
Rect UIRectIn(const class SceneObject& object, const Rect& parent);

// The UI rectangle of an object in its canvas's reference units, origin bottom left:
// a root canvas covers the screen, a RectTransform places itself in its parent's
// rectangle, any other object under a canvas passes its parent's rectangle through.
Rect UIRectOf(const class SceneObject& object);
// Reference units (origin bottom left) to screen pixels (origin top left).
Rect ReferenceToScreen(const Rect& reference, float scaleFactor, int screenHeight);

// Screen rectangle of a UI rectangle, in pixels with origin top left; for an object
// without a canvas, an empty rectangle.
Rect ScreenRectOf(const class SceneObject& object);

}  // namespace eng
