/*
 * Switches a panel's visibility and input through the canvas group that the constructor adds to
 * the template's root, so the object itself stays in place while hidden. Construction has two
 * stages: the constructor wires the buttons, then CompleteConstruction makes the virtual calls,
 * which inside the constructor would not reach a derived class.
 */
#include "base/UIPanel.h"

#include "base/Helper.h"
#include "base/ReflectedName.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Vantrel::Base_Pastelle {

UIPanel::UIPanel(std::string path, UIPaneLLayerType type, eng::Ref<eng::RectTransform> rect)
    : m_uiPrefabPath(std::move(path)), m_layerType(type), m_rectTran(std::move(rect)) {
    m_canvasGroup = m_rectTran->Owner().AddComponent<eng::CanvasGroup>().SelfRef<eng::CanvasGroup>();
    // The member pointer names a virtual method, so a click reaches the concrete class's override.
    for (auto& button : Helper::FindChilds<eng::Button>(m_rectTran.TryGet(), ""))
        m_buttonRoutes.AddNameRoute(button, this, &UIPanel::AddCallbackToBtn);
}

UIPanel::~UIPanel() = default;

void UIPanel::CompleteConstruction() {
    InitData();
    Hide();
}

void UIPanel::Show() {
    if (!m_canvasGroup) return;
    m_canvasGroup->SetAlpha(1);
    m_canvasGroup->SetInteractable(true);
    m_canvasGroup->SetBlocksRaycasts(true);
    eng::Log::Info("Show:" + SimpleNameOf(typeid(*this)));
}

void UIPanel::Hide() {
    if (!m_canvasGroup) return;
    m_canvasGroup->SetAlpha(0);
    m_canvasGroup->SetInteractable(false);
    m_canvasGroup->SetBlocksRaycasts(false);
    eng::Log::Info("Hide:" + SimpleNameOf(typeid(*this)));
}

// Touches interactability alone: a paused panel stays visible and its raycast blocking is
// unchanged.
void UIPanel::Pause() {
    if (m_canvasGroup) m_canvasGroup->SetInteractable(false);
}

void UIPanel::Resume() {
    if (m_canvasGroup) m_canvasGroup->SetInteractable(true);
}

}  // namespace Vantrel::Base_Pastelle
