#pragma once
// Base of the Base framework's panels. A panel wraps the instantiated template of its
// class and is shown, paused and hidden only through the canvas group on the template's
// root; every button of the template routes its click to AddCallbackToBtn with the
// button's object name.
//
// A concrete panel is bound with BindUIPanelAttribute, listed in the game's code module
// with a non-public (std::string, UIPaneLLayerType, eng::Ref<eng::RectTransform>)
// constructor that only forwards to this one, and befriends eng::Activator.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/UIPaneLLayerType.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/ui/ButtonRoutes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectables.h"

namespace Vantrel::Base_Pastelle {

class UIPanel : public eng::ReflectedObject, public std::enable_shared_from_this<UIPanel> {
public:
    UIPanel(std::string path, UIPaneLLayerType type, eng::Ref<eng::RectTransform> rect);
    ~UIPanel() override;
    UIPanel(const UIPanel&) = delete;
    UIPanel& operator=(const UIPanel&) = delete;

    virtual void Show();
    virtual void Hide();
    virtual void Pause();
    virtual void Resume();
    virtual void AddCallbackToBtn(std::string btnName) {}
    virtual void InitData() {}
    virtual void ClearData() {}

    // The last steps of construction, which must reach the concrete class: InitData, then
    // Hide. The registry runs them right after the constructor.
    void CompleteConstruction();

    std::string m_uiPrefabPath;
    UIPaneLLayerType m_layerType;
    eng::Ref<eng::RectTransform> m_rectTran;
    eng::Ref<eng::CanvasGroup> m_canvasGroup;

private:
    eng::ButtonRoutes m_buttonRoutes;  // taken off the template's buttons when the panel goes
};

}  // namespace Vantrel::Base_Pastelle
