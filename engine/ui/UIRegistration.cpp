// The UI toolkit's component kinds and the fields that scene and template files set.
#include "engine/core/ComponentRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectables.h"
#include "engine/ui/Widgets.h"

namespace eng {
namespace {

// The pressed and unavailable look, tunable per template.
template <class T> void TransitionFields(KindBuilder<T>& kind) {
    // Custom takes a setter for each of these values because they sit inside the `transition`
    // member, where a plain pointer to a member of T cannot reach. The `template` keyword is
    // needed since the type of `kind` depends on T.
    kind.template Custom<std::string>("transition",
            [](T& s, std::string v) {
                // Checked before the assignment, so a misspelt value throws and leaves `enabled`
                // as it was. The comparison is exact: "colortint" is refused.
                if (v != "ColorTint" && v != "None")
                    throw std::invalid_argument("transition is ColorTint or None, not '" + v + "'");
                s.transition.enabled = v == "ColorTint";
            })
        .template Custom<Color>("normalColor", [](T& s, Color c) { s.transition.normalColor = c; })
        .template Custom<Color>("pressedColor", [](T& s, Color c) { s.transition.pressedColor = c; })
        .template Custom<Color>("disabledColor", [](T& s, Color c) { s.transition.disabledColor = c; })
        .template Custom<float>("pressedScale", [](T& s, float k) { s.transition.pressedScale = k; })
        .template Custom<float>("fadeDuration", [](T& s, float t) { s.transition.fadeDuration = t; });
}

}  // namespace

// Each statement registers one component type under a name and chains its fields onto the builder
// that Register gives back. A field is bound either to a data member or to a setter, such as
// Image::SetSprite for the private m_sprite. The strings are what files must spell, so changing
// one breaks the files that use it.
void RegisterUIComponents() {
    ComponentRegistry::Register<Canvas>("Canvas")
        .Enum("renderMode", &Canvas::renderMode,
            {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
                {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera}})
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("worldCamera", &Canvas::worldCamera);
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler")
        .Enum("uiScaleMode", &CanvasScaler::uiScaleMode,
            {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}})
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Enum("screenMatchMode", &CanvasScaler::screenMatchMode,
            {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight}, {"Expand", ScreenMatchMode::Expand},
                {"Shrink", ScreenMatchMode::Shrink}})
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // `color` and `raycastTarget` are inherited, so &Image::color is really a pointer to a member
    // of Graphic, and Field has to accept a base class's member.
    ComponentRegistry::Register<Image>("Image")
        .Field("sprite", &Image::SetSprite)
        .Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("preserveAspect", &Image::preserveAspect);
    // With no raycastTarget entry, a file cannot turn taps on here; the false set by the
    // constructor stands.
    ComponentRegistry::Register<Decoration>("Decoration")
        .Field("sprite", &Decoration::SetSprite)
        .Field("color", &Decoration::color)
        .Field("preserveAspect", &Decoration::preserveAspect);
    // Text starts with raycastTarget false, unlike Image, so a text that should take taps needs
    // this field set to true.
    ComponentRegistry::Register<Text>("Text")
        .Field("text", &Text::SetText)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget)
        .Enum("alignment", &Text::alignment,
            {{"UpperLeft", TextAlign::UpperLeft}, {"UpperCenter", TextAlign::UpperCenter},
                {"UpperRight", TextAlign::UpperRight}, {"MiddleLeft", TextAlign::MiddleLeft},
                {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
                {"LowerLeft", TextAlign::LowerLeft}, {"LowerCenter", TextAlign::LowerCenter},
                {"LowerRight", TextAlign::LowerRight}});
    // The inner chain runs first and its builder is passed on by reference, which adds the
    // transition fields to the same kind.
    TransitionFields(ComponentRegistry::Register<Button>("Button").Field("interactable", &Button::interactable));
    // isOn goes through the setter that does not notify, so loading a toggle calls no
    // onValueChanged listener. m_isOn starts true: a file without isOn gives a toggle that is on.
    TransitionFields(ComponentRegistry::Register<Toggle>("Toggle")
                         .Field("isOn", &Toggle::SetIsOnWithoutNotify)
                         .Field("interactable", &Toggle::interactable)
                         .Field("graphic", &Toggle::graphic));
    ComponentRegistry::Register<AspectRatioFitter>("AspectRatioFitter")
        .Enum("aspectMode", &AspectRatioFitter::aspectMode,
            {{"None", AspectMode::None}, {"WidthControlsHeight", AspectMode::WidthControlsHeight},
                {"HeightControlsWidth", AspectMode::HeightControlsWidth}, {"FitInParent", AspectMode::FitInParent},
                {"EnvelopeParent", AspectMode::EnvelopeParent}})
        .Field("aspectRatio", &AspectRatioFitter::aspectRatio);
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<InputModule>("InputModule");
}

}  // namespace eng
