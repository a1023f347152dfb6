#pragma once
// The Base framework's screen manager: builds the UI root (a canvas with the layer
// rectangles BOTTOM, MID and TOP), creates one hidden instance of every bound panel
// class of the game's code module, and opens and closes panels on a stack whose layers
// strictly increase from bottom to top; only the top panel is interactable.
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/BindUIPanelAttribute.h"
#include "base/UIPanel.h"
#include "engine/core/Handle.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"

namespace Vantrel::Base_Pastelle {

class UISystem {
public:
    using PanelPtr = std::shared_ptr<UIPanel>;

    static void Init();
    static void Clear();
    static bool IsStarted() { return m_Init; }

    // The opened panel, or null when nothing was opened.
    static PanelPtr PushUIPanel(const std::string& uiPath);
    // Closes the top panel when it is the one named.
    static void PopUIPanel(const std::string& uiPath);
    static void PopAll();
    static PanelPtr GetTopUIPanel();

    static void OpenAudioListener(bool isOpen) {}
    static void OpenUICamera(bool isOpen) {}

    // The registry in registration order (none when not started), the stack from bottom
    // to top, the registered panel of a path.
    static const std::optional<std::vector<PanelPtr>>& Panels() { return m_uiPanelDic; }
    static const std::optional<std::vector<PanelPtr>>& Stack() { return m_uiPanelStack; }
    static PanelPtr FindPanel(const std::string& uiPath);
    static const eng::Ref<eng::Canvas>& Root() { return m_uiRoot; }

private:
    static void BuildRoot();
    static void ScanPanels();
    static void CreatePanel(
        const eng::TypeInfo& type, const BindUIPanelAttribute& bind, const std::vector<std::type_index>& signature);

    static std::optional<std::vector<PanelPtr>> m_uiPanelDic;  // keyed by m_uiPrefabPath
    static std::optional<std::vector<PanelPtr>> m_uiPanelStack;
    static eng::Ref<eng::Camera> m_uiCamera;
    static eng::Ref<eng::Canvas> m_uiRoot;
    static bool m_Init;
};

}  // namespace Vantrel::Base_Pastelle
