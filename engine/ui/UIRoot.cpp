/*
 * Builds the UI tree in code, from the root object down. The root gets its canvas and scaler
 * settings from the caller's look, then the event system and the layers are created as its
 * children. The caller receives only the canvas.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/EngineParts.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace eng {

Canvas& MakeUIRoot(Engine& engine, const UIRootLook& look, std::initializer_list<const char*> layers) {
    ObjectRegistry& objects = ObjectsOf(engine);
    // Looked up before the new root is created, since both carry the same name and Find could
    // otherwise return the new one.
    if (SceneObject* leftover = objects.Find("UIRoot")) objects.Destroy(*leftover);

    SceneObject& root = objects.Create("UIRoot", nullptr);
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    root.AddComponent<GraphicRaycaster>();
    canvas.renderMode = CanvasRenderMode::ScreenSpaceCamera;
    canvas.sortingOrder = look.sortingOrder;

    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = look.referenceResolution;
    scaler.screenMatchMode = look.match;
    scaler.matchWidthOrHeight = look.matchWidthOrHeight;

    SceneObject& events = objects.Create("EventSystem", &root);
    events.AddComponent<EventSystem>();
    events.AddComponent<InputModule>();

    for (const char* name : layers) {
        auto& rect = objects.Create(name, &root).AddComponent<RectTransform>();
        // The anchors are assigned after both inset calls, so that {0, 0} to {1, 1} are the values
        // that stand.
        rect.SetInsetAndSizeFromParentEdge(RectEdge::Left, 0, 0);
        rect.SetInsetAndSizeFromParentEdge(RectEdge::Top, 0, 0);
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
    }
    root.SetLayer(Layers::NameToLayer("UI"));
    return canvas;
}

}  // namespace eng
