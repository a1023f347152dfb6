/*
 * Builds the UI root, creates a panel for each bound class of the game module that can be built,
 * and opens and closes these panels as a layered stack. Init makes the root before the scan
 * because CreatePanel looks up its layer rects beneath it. The registry holds the panels until
 * Clear, while the stack holds the opened ones, so opening and closing shows and hides existing
 * objects. Both go by the template path, which serves as a panel's key.
 */
#include "base/UISystem.h"

#include <algorithm>
#include <any>

#include "base/GlobalSystem.h"
#include "base/Helper.h"
#include "base/ResourceSystem.h"
#include "engine/core/EngineParts.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneFile.h"
#include "engine/ui/UIRoot.h"

namespace Vantrel::Base_Pastelle {

// None before the scan and after Clear, which differs from present but empty; FindPanel and
// PushUIPanel give null while it is none.
std::optional<std::vector<UISystem::PanelPtr>> UISystem::m_uiPanelDic;
// The last element is the top panel. PushUIPanel adds a panel only when it is absent, so none is
// listed twice.
std::optional<std::vector<UISystem::PanelPtr>> UISystem::m_uiPanelStack;
eng::Ref<eng::Camera> UISystem::m_uiCamera;
eng::Ref<eng::Canvas> UISystem::m_uiRoot;
bool UISystem::m_Init = false;

namespace {

// These names must match the ones BuildRoot passes to MakeUIRoot, since CreatePanel finds the
// layer's rect by them. NOEN gives null, which makes CreatePanel skip the class.
const char* LayerRectName(UIPaneLLayerType layer) {
    switch (layer) {
        case UIPaneLLayerType::BOTTOM: return "BOTTOM";
        case UIPaneLLayerType::MID: return "MID";
        case UIPaneLLayerType::TOP: return "TOP";
        case UIPaneLLayerType::NOEN: break;
    }
    return nullptr;
}

}  // namespace

void UISystem::Init() {
    if (m_Init) return;
    BuildRoot();
    ScanPanels();
    m_Init = true;
}

void UISystem::Clear() {
    // Also after an Init that ended early: its panels are registered and must go too.
    if (m_uiPanelDic) {
        auto panels = *m_uiPanelDic;  // a panel's tear-down may reach back into the system
        for (auto& panel : panels) {
            panel->Hide();
            panel->ClearData();
        }
    }
    // The copy above has gone out of scope, so these two resets let go of the system's last
    // references to the panels.
    m_uiPanelDic.reset();
    m_uiPanelStack.reset();
    m_uiRoot.Reset();
    m_uiCamera.Reset();
    m_Init = false;
}

void UISystem::BuildRoot() {
    // TOP draws over MID over BOTTOM.
    eng::Canvas& canvas = eng::MakeUIRoot(eng::CurrentEngine(),
        {.referenceResolution = {1080, 1920}, .match = eng::ScreenMatchMode::Expand, .sortingOrder = 100},
        {"BOTTOM", "MID", "TOP"});
    m_uiRoot = canvas.SelfRef<eng::Canvas>();

    eng::SceneObject* cameraObject = eng::Objects::Find("UICamera");
    eng::Camera* camera = cameraObject ? cameraObject->GetComponent<eng::Camera>() : nullptr;
    if (camera) {
        canvas.worldCamera = camera->SelfRef<eng::Camera>();
    } else {
        eng::Log::Error("UIRoot: the scene has no camera \"UICamera\"; the UI is drawn over every camera");
        canvas.renderMode = eng::CanvasRenderMode::ScreenSpaceOverlay;
    }
}

void UISystem::ScanPanels() {
    // Both lists are made before the module is looked up, so without a module lookups meet an
    // empty registry instead of none.
    m_uiPanelDic.emplace().reserve(16);
    m_uiPanelStack.emplace().reserve(16);
    // The values CreatePanel passes to the constructor must follow this order and these types.
    const std::vector<std::type_index> signature{
        typeid(std::string), typeid(UIPaneLLayerType), typeid(eng::Ref<eng::RectTransform>)};

    if (const eng::Module* module = eng::Reflection::FindModule(GLOBAL_SYSTEM::GAME_MODULE_NAME)) {
        for (const eng::TypeInfo& type : module->Types())
            if (const auto* bind = type.GetAttribute<BindUIPanelAttribute>()) CreatePanel(type, *bind, signature);
    } else {
        eng::Log::Error(std::string("UISystem: no code module named ") + GLOBAL_SYSTEM::GAME_MODULE_NAME);
    }
    // Logs how many panels were registered; skipped classes are not counted.
    eng::Log::Info("通过反射获取程序集中全体继承UIPanel类对象创建实例缓存个数:" + std::to_string(m_uiPanelDic->size()));
}

// An unusable layer or template only skips the class. A missing layer rect, or a template root
// without a RectTransform, throws out of Init instead, leaving m_Init false and the panels made so
// far registered.
void UISystem::CreatePanel(
    const eng::TypeInfo& type, const BindUIPanelAttribute& bind, const std::vector<std::type_index>& signature) {
    const std::string& path = bind.PrefabPath;
    const char* layerName = LayerRectName(bind.UIPanelLayerType);
    if (!layerName) {
        eng::Log::Error("UIPanel has no layer to open on, class skipped! PrefabPath = " + path);
        return;
    }
    auto parent = Helper::FindChild<eng::RectTransform>(&m_uiRoot->GetTransform(), layerName);

    auto prefab = ResourceSystem::LoadAsset<eng::ObjectTemplate>(path);
    if (!prefab || !prefab->root) {
        eng::Log::Error("UIPanel template could not be loaded, class skipped! PrefabPath = " + path);
        return;
    }
    eng::SceneObject* instance = nullptr;
    try {
        instance = &eng::SceneFile::Instantiate(eng::CurrentEngine(), *prefab->root, &parent->Owner());
    } catch (const std::exception& e) {
        eng::Log::Error("UIPanel template could not be instantiated, class skipped! PrefabPath = " + path);
        eng::Log::Error(e.what());
        return;
    }

    eng::RectTransform* rootRect = instance->GetRectTransform();
    if (!rootRect) throw BaseError("uiRect is NULL");
    auto rect = rootRect->SelfRef<eng::RectTransform>();

    try {
        const eng::ConstructorInfo* constructor = type.FindConstructor(signature, true);
        if (!constructor)
            throw BaseError(type.fullName + " has no non-public constructor (string, UIPaneLLayerType, RectTransform)");
        auto made = constructor->invoke({std::any(path), std::any(bind.UIPanelLayerType), std::any(rect)});
        auto panel = std::dynamic_pointer_cast<UIPanel>(made);
        if (!panel) return;
        panel->CompleteConstruction();
        // CompleteConstruction runs the concrete class's own code, which may have cleared the
        // system, so the registry is checked again. The first panel registered under a path keeps
        // it.
        if (!m_uiPanelDic || FindPanel(path)) return;
        m_uiPanelDic->push_back(panel);
        panel->Hide();
    } catch (const std::exception& e) {
        eng::Log::Error("UIPanel预制体出现问题,一般是未私有构造函数或初始化数据出现错误 !  PrefabPath = " + path);
        eng::Log::Error(e.what());
        // A panel that could not be made must not stay on screen, shown and tappable,
        // over the panels that were.
        eng::Objects::DestroyImmediate(*instance);
    }
}

// Compares paths exactly, so a different spelling of the same path finds nothing.
UISystem::PanelPtr UISystem::FindPanel(const std::string& uiPath) {
    if (!m_uiPanelDic) return nullptr;
    for (auto& panel : *m_uiPanelDic)
        if (panel->m_uiPrefabPath == uiPath) return panel;
    return nullptr;
}

// Layers decide what stays open. With a BOTTOM page A and a MID dialog B open, pushing a MID
// dialog D hides B (2 >= 2), pauses A (1 < 2) and leaves A, D. Pushing a BOTTOM page C instead
// hides B and then A, leaving C alone.
UISystem::PanelPtr UISystem::PushUIPanel(const std::string& uiPath) {
    if (uiPath.empty() || !m_uiPanelDic) return nullptr;
    PanelPtr panel = FindPanel(uiPath);
    if (!panel) return nullptr;

    // Close what lies on an equal or higher layer; pause the lower panel beneath.
    while (m_uiPanelStack && !m_uiPanelStack->empty()) {
        PanelPtr top = m_uiPanelStack->back();
        bool samePanel = top->m_uiPrefabPath == panel->m_uiPrefabPath;
        if (top->m_layerType >= panel->m_layerType && !samePanel) {
            // Taken off before Hide, so an override that reaches back into the stack no longer
            // finds this panel there; the local pointer keeps it alive.
            m_uiPanelStack->pop_back();
            top->Hide();
            continue;
        }
        // When the panel is already on top, it is not paused, and the search below keeps it from
        // being added again.
        if (!samePanel) top->Pause();
        break;
    }
    if (m_uiPanelStack && std::find(m_uiPanelStack->begin(), m_uiPanelStack->end(), panel) == m_uiPanelStack->end())
        m_uiPanelStack->push_back(panel);
    panel->Show();
    return panel;
}

// Throws when the system is not started, nothing is open, or the path is empty or not registered.
void UISystem::PopUIPanel(const std::string& uiPath) {
    if (!m_Init || !m_uiPanelStack || m_uiPanelStack->empty() || uiPath.empty() || !FindPanel(uiPath))
        throw BaseError("PopUIPanel() is error! uiPath=" + uiPath);
    // A registered panel that is not on top is left as it is, without an error.
    if (m_uiPanelStack->back()->m_uiPrefabPath != uiPath) return;
    PanelPtr top = m_uiPanelStack->back();
    m_uiPanelStack->pop_back();
    top->Hide();
    // Tested again because Hide may have emptied or cleared the stack. The panel now on top is
    // resumed, undoing the pause it got when it was covered.
    if (m_uiPanelStack && !m_uiPanelStack->empty()) m_uiPanelStack->back()->Resume();
}

void UISystem::PopAll() {
    // Uncovered panels are not resumed, as they are hidden next. The stack is read afresh each
    // round, so a panel opened by a Hide is closed too.
    while (m_uiPanelStack && !m_uiPanelStack->empty()) {
        PanelPtr top = m_uiPanelStack->back();
        m_uiPanelStack->pop_back();
        top->Hide();
    }
}

UISystem::PanelPtr UISystem::GetTopUIPanel() {
    if (!m_uiPanelStack || m_uiPanelStack->empty()) return nullptr;
    return m_uiPanelStack->back();
}

}  // namespace Vantrel::Base_Pastelle
