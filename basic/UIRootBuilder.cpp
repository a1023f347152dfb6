/*
 * Assembles the canvas, its layer rectangles and the camera that draws it, and returns handles to
 * the canvas and camera for the panel system to keep.
 */
#include "basic/UIRootBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/EngineParts.h"
#include "engine/core/Objects.h"
#include "engine/core/Platform.h"
#include "engine/ui/UIRoot.h"

namespace Vantrel::Basic_Tovarin {

UIRoot BuildUIRoot() {
    // Matching by height alone makes the scale screen height / 1080: a 2160 pixel high screen
    // gives 2 at any width. The layer names must equal those LayerRectName returns in
    // UISystem.cpp, where panels look up their parent.
    eng::Canvas& canvas = eng::MakeUIRoot(eng::CurrentEngine(),
        {.referenceResolution = {1920, 1080},
            .match = eng::ScreenMatchMode::MatchWidthOrHeight,
            .matchWidthOrHeight = 1},
        {"BOTTOM", "MID", "TOP"});

    // The root's own camera, which also hears for the game.
    eng::SceneObject& cameraObject = eng::Objects::Create("UICamera", &canvas.Owner());
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    cameraObject.AddComponent<eng::AudioListener>();
    camera.clearFlags = eng::CameraClearFlags::SolidColor;
    // This camera renders the UI layer alone, so objects on other layers need a camera of their
    // own.
    camera.cullingMask = eng::Layers::Mask({"UI"});
    camera.orthographic = true;
    camera.depth = 10;
    canvas.worldCamera = camera.SelfRef<eng::Camera>();
    return {canvas.SelfRef<eng::Canvas>(), camera.SelfRef<eng::Camera>()};
}

}  // namespace Vantrel::Basic_Tovarin
