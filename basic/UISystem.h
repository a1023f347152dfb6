#pragma once
// The Basic screen manager. It builds the UI root, makes one hidden instance of every
// panel class bound with BindUIPanelAttribute in the game's code module (a registry keyed
// by template path), and opens and closes panels on a stack with layer rules:
//
//  - opening a panel closes every open panel of an equal or higher layer and pauses the
//    one below it; opening an open panel closes what lies above it and shows it again;
//  - from bottom to top the open panels' layers strictly increase, and only the top one
//    is interactable.
//
// It starts with the game manager, or on the first PushUIPanel, PopUIPanel or
// GetTopUIPanel, and stops with the game manager's Clear (and its OnClear). Stopping
// drops the panels; their scene objects go with the scene.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basic/UIPanel.h"
#include "engine/core/Handle.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"

namespace Vantrel::Basic_Tovarin {

class UISystem {
public:
    UISystem() = delete;

    static bool IsInit() { return m_init; }
    static void Init();
    // Hides and clears every panel in registration order and forgets them.
    static void Clear();

    // Opens the panel registered under the path; an unknown or empty path changes nothing.
    static void PushUIPanel(const std::string& uiPath);
    // Closes the top panel when it is the one named. Throws
    // "PopUIPanel() is error! uiPath=<path>" for an empty stack or an unregistered path.
    static void PopUIPanel(const std::string& uiPath);
    // The top panel, or none when no panel is open.
    static std::shared_ptr<UIPanel> GetTopUIPanel();
    static void OpenAudioListener(bool isOpen);

    // The registered panel of a path, or none.
    static std::shared_ptr<UIPanel> FindPanel(const std::string& uiPath);
    static size_t PanelCount() { return m_uiPanelDic ? m_uiPanelDic->size() : 0; }
    // The open panels, bottom first; none while stopped (for checks from outside).
    static const std::optional<std::vector<std::shared_ptr<UIPanel>>>& Stack() { return m_uiPanelStack; }
    static eng::Canvas* Root() { return m_uiRoot.TryGet(); }
    static eng::Camera* Camera() { return m_uiCamera.TryGet(); }

private:
    using Registry = std::vector<std::pair<std::string, std::shared_ptr<UIPanel>>>;

    static void ScanPanels();
    static void MakePanel(const eng::TypeInfo& type, const class BindUIPanelAttribute& binding);

    static inline std::optional<Registry> m_uiPanelDic;  // in registration order
    static inline std::optional<std::vector<std::shared_ptr<UIPanel>>> m_uiPanelStack;
    static inline eng::Ref<eng::Camera> m_uiCamera;
    static inline eng::Ref<eng::Canvas> m_uiRoot;
    static inline const std::string m_uiRootPath = "ORI-Tovarin/UI/UIRoot";
    static inline bool m_init = false;
};

}  // namespace Vantrel::Basic_Tovarin
