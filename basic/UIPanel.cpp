/*
 * Gives the template's root object a canvas group at construction, then expresses each panel state
 * through that group's flags, doing nothing once the group is gone.
 */
#include "basic/UIPanel.h"

#include "basic/Helper2.h"
#include "engine/core/SceneObject.h"

namespace Vantrel::Basic_Tovarin {

UIPanel::UIPanel(std::string path, UIPaneLLayerType type, eng::Ref<eng::RectTransform> rect)
    : m_uiPrefabPath(std::move(path)), m_layerType(type), m_rectTran(std::move(rect)) {
    // The rect is dereferenced unchecked, so it must refer to a living object here.
    eng::SceneObject& root = m_rectTran->Owner();
    m_canvasGroup = root.AddComponent<eng::CanvasGroup>().SelfRef<eng::CanvasGroup>();
    for (auto& button : Helper2::FindChilds<eng::Button>(m_rectTran.TryGet()))
        m_buttonRoutes.AddNameRoute(button, this, &UIPanel::AddCallbackToBtn);
}

UIPanel::~UIPanel() = default;

void UIPanel::Show() {
    if (eng::CanvasGroup* g = m_canvasGroup.TryGet()) {
        g->SetAlpha(1);
        g->SetInteractable(true);
        g->SetBlocksRaycasts(true);
    }
}

void UIPanel::Hide() {
    if (eng::CanvasGroup* g = m_canvasGroup.TryGet()) {
        g->SetAlpha(0);
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
    }
}

void UIPanel::Pause() {
    // Alpha and raycast blocking keep their values.
    if (eng::CanvasGroup* g = m_canvasGroup.TryGet()) g->SetInteractable(false);
}

void UIPanel::Resume() {
    // Brings back a paused panel only; after Hide the alpha is still 0, so Show is needed.
    if (eng::CanvasGroup* g = m_canvasGroup.TryGet()) g->SetInteractable(true);
}

}  // namespace Vantrel::Basic_Tovarin
