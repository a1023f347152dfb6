#pragma once
// Builds small UI trees in code for the UI tests, the way the game's frameworks build
// their UI roots: a canvas with a scaler and a ray caster, rectangles placed in their
// parent, images, buttons that count their clicks.
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectables.h"
#include "engine/ui/Widgets.h"
#include "tests/support/TestEngine.h"

inline eng::EngineConfig UIConfig(int width = 1080, int height = 1920) {
    eng::EngineConfig c;
    c.assetsDir = PASTELLE_TEST_FIXTURES "/engine_ui";
    c.screenWidth = width;
    c.screenHeight = height;
    return c;
}

struct CanvasOptions {
    eng::Vec2 reference{1080, 1920};
    eng::ScreenMatchMode match = eng::ScreenMatchMode::Expand;
    float matchValue = 0;  // for MatchWidthOrHeight: 0 width, 1 height
    int sortingOrder = 0;
    eng::Camera* camera = nullptr;  // nullptr: drawn over every camera
    bool raycaster = true;
};

inline eng::SceneObject& MakeCanvas(TestEngine& engine, std::string name, CanvasOptions o = {}) {
    auto& root = engine.CreateObject(std::move(name));
    auto& canvas = root.AddComponent<eng::Canvas>();
    canvas.sortingOrder = o.sortingOrder;
    if (o.camera) {
        canvas.renderMode = eng::CanvasRenderMode::ScreenSpaceCamera;
        canvas.worldCamera = o.camera->SelfRef<eng::Camera>();
    }
    auto& scaler = root.AddComponent<eng::CanvasScaler>();
    scaler.uiScaleMode = eng::CanvasScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = o.reference;
    scaler.screenMatchMode = o.match;
    scaler.matchWidthOrHeight = o.matchValue;
    if (o.raycaster) root.AddComponent<eng::GraphicRaycaster>();
    return root;
}

inline void MakeEventSystem(TestEngine& engine, eng::SceneObject* parent = nullptr) {
    auto& es = engine.CreateObject("EventSystem", parent);
    es.AddComponent<eng::EventSystem>();
    es.AddComponent<eng::InputModule>();
}

// A rectangle at `r` (reference units, from the parent's lower-left corner).
inline eng::SceneObject& MakeRect(eng::SceneObject& parent, std::string name, eng::Rect r) {
    auto& o = TestEngine::CreateChild(parent, std::move(name));
    auto& rt = o.AddComponent<eng::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.offsetMin = {r.x, r.y};
    rt.offsetMax = {r.XMax(), r.YMax()};
    return o;
}

// A rectangle covering its parent.
inline eng::SceneObject& MakeStretched(eng::SceneObject& parent, std::string name) {
    auto& o = TestEngine::CreateChild(parent, std::move(name));
    auto& rt = o.AddComponent<eng::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.offsetMin = rt.offsetMax = {0, 0};
    return o;
}

inline eng::SceneObject& MakeImage(eng::SceneObject& parent, std::string name, eng::Rect r) {
    auto& o = MakeRect(parent, std::move(name), r);
    o.AddComponent<eng::Image>();
    return o;
}

// A button with an image, counting its clicks in `clicks`.
inline eng::Button& MakeButton(eng::SceneObject& parent, std::string name, eng::Rect r, int& clicks) {
    auto& o = MakeImage(parent, std::move(name), r);
    auto& b = o.AddComponent<eng::Button>();
    b.onClick += [&clicks] { ++clicks; };
    return b;
}
