#pragma once
// Base of the Basic panels. A panel wraps one instance of its object template under a
// layer of the UI root, and shows, hides, pauses and resumes it through a canvas group
// only: its scene objects stay active in every state.
//
// Every button of the template (found when the panel is made) routes its click to
// AddCallbackToBtn with the button's object name. The panel system makes each bound
// class once, calls InitData and then Hide right after construction, and owns the
// panel; the routes are taken off the buttons when the panel goes. A panel whose click
// clears the framework stays alive until its handler returns.
//
// A concrete panel carries BindUIPanelAttribute in the module table, declares
//   template <class> friend struct eng::Activator;
// and a private or protected constructor (std::string, UIPaneLLayerType,
// eng::Ref<eng::RectTransform>) that passes its arguments here and does nothing else.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "basic/UIPaneLLayerType.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/ui/ButtonRoutes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectables.h"

namespace Vantrel::Basic_Tovarin {

class UIPanel : public eng::ReflectedObject, public std::enable_shared_from_this<UIPanel> {
public:
    UIPanel(std::string path, UIPaneLLayerType type, eng::Ref<eng::RectTransform> rect);
    ~UIPanel() override;
    UIPanel(const UIPanel&) = delete;
    UIPanel& operator=(const UIPanel&) = delete;

    virtual void Show();
    virtual void Hide();
    // Visible but not interactable (a panel of a higher layer is open above it).
    virtual void Pause();
    virtual void Resume();
    virtual void AddCallbackToBtn(const std::string& btnName) {}
    // Looks up widgets once, when the panel is made.
    virtual void InitData() {}
    virtual void ClearData() {}

    std::string m_uiPrefabPath;
    UIPaneLLayerType m_layerType;
    eng::Ref<eng::RectTransform> m_rectTran;
    eng::Ref<eng::CanvasGroup> m_canvasGroup;

private:
    eng::ButtonRoutes m_buttonRoutes;  // taken off the template's buttons when the panel goes
};

}  // namespace Vantrel::Basic_Tovarin
