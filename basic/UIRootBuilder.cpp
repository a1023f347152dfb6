/*
 * Assembles the UI hierarchy in code and returns references to its canvas and camera, the two
 * parts the caller keeps using. Everything ends up under the one root object, so destroying an
 * earlier root first clears the way for a new set.
 */
#include "basic/UIRootBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Platform.h"
#include "engine/ui/EventSystem.h"

namespace Vantrel::Basic_Tovarin {

UIRoot BuildUIRoot() {
    auto& engine = eng::Engine::Current();
    if (eng::SceneObject* old = engine.Find("UIRoot")) engine.Destroy(*old);

    eng::SceneObject& root = engine.CreateObject("UIRoot");
    root.AddComponent<eng::RectTransform>();
    auto& canvas = root.AddComponent<eng::Canvas>();
    root.AddComponent<eng::GraphicRaycaster>();
    canvas.renderMode = eng::CanvasRenderMode::ScreenSpaceCamera;

    auto& scaler = root.AddComponent<eng::CanvasScaler>();
    scaler.uiScaleMode = eng::CanvasScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1920, 1080};
    scaler.screenMatchMode = eng::ScreenMatchMode::MatchWidthOrHeight;
    // 1 matches the height alone: a 1280 x 720 screen scales by 720 / 1080, about 0.67, whatever
    // its width.
    scaler.matchWidthOrHeight = 1;

    eng::SceneObject& events = engine.CreateObject("EventSystem");
    events.AddComponent<eng::EventSystem>();
    events.AddComponent<eng::InputModule>();
    events.SetParent(&root);

    eng::SceneObject& cameraObject = engine.CreateObject("UICamera");
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    cameraObject.AddComponent<eng::AudioListener>();
    camera.clearFlags = eng::CameraClearFlags::SolidColor;
    // This camera draws the layer UI only, which is why the root is put on that layer at the end.
    camera.cullingMask = eng::Layers::Mask({"UI"});
    camera.orthographic = true;
    camera.depth = 10;

    // UISystem finds these rectangles by name, so the names must stay equal to those LayerRectName
    // returns.
    for (const char* layer : {"BOTTOM", "MID", "TOP"}) {
        eng::SceneObject& rectObject = engine.CreateObject(layer, &root);
        auto& rect = rectObject.AddComponent<eng::RectTransform>();
        rect.SetInsetAndSizeFromParentEdge(eng::RectEdge::Left, 0, 0);
        rect.SetInsetAndSizeFromParentEdge(eng::RectEdge::Top, 0, 0);
        // Anchors on opposite corners of the parent stretch the layer over the whole canvas.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
    }

    canvas.worldCamera = camera.SelfRef<eng::Camera>();
    cameraObject.SetParent(&root);
    root.SetLayer(eng::Layers::NameToLayer("UI"));
    return {canvas.SelfRef<eng::Canvas>(), camera.SelfRef<eng::Camera>()};
}

}  // namespace Vantrel::Basic_Tovarin
