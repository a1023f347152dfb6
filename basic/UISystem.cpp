/*
 * Keeps a registry of ready-made panels and a stack of the open ones. Init builds the UI root,
 * then scans the game module and makes one hidden panel per bound class. Push and Pop afterwards
 * only move these instances on and off the stack and switch their state, so opening a panel
 * creates nothing. Registry and stack share ownership of the panels, and Clear drops both
 * together.
 */
#include "basic/UISystem.h"

#include <algorithm>
#include <any>
#include <stdexcept>
#include <typeindex>

#include "basic/BindUIPanelAttribute.h"
#include "basic/GLOBAL_SYSTEM.h"
#include "basic/GameManager.h"
#include "basic/Helper2.h"
#include "basic/ResourceSystem.h"
#include "basic/UIRootBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineParts.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneFile.h"

namespace Vantrel::Basic_Tovarin {

namespace {

// Gives null for NOEN or a value outside the enum, which MakePanel takes as a refusal.
const char* LayerRectName(UIPaneLLayerType layer) {
    switch (layer) {
        case UIPaneLLayerType::BOTTOM: return "BOTTOM";
        case UIPaneLLayerType::MID: return "MID";
        case UIPaneLLayerType::TOP: return "TOP";
        case UIPaneLLayerType::NOEN: break;
    }
    return nullptr;
}

void LogScanError(const std::string& prefabPath, const std::string& message) {
    eng::Log::Error("prefabPath = " + prefabPath);
    eng::Log::Error(message);
}

}  // namespace

void UISystem::Init() {
    if (m_init) return;
    UIRoot root = BuildUIRoot();
    m_uiRoot = root.canvas;
    m_uiCamera = root.camera;
    // Needs m_uiRoot, set just above, because each panel is placed under one of the root's layer
    // rectangles.
    ScanPanels();
    GameManager::Instance().OnClear.Combine(MyAction<>::Free(&UISystem::Clear));
    m_init = true;
}

void UISystem::ScanPanels() {
    m_uiPanelDic.emplace();
    m_uiPanelDic->reserve(16);
    m_uiPanelStack.emplace();
    m_uiPanelStack->reserve(16);
    // Without a module of that name the registry stays empty but usable: pushes then find no panel
    // and change nothing.
    if (const eng::Module* module = eng::Reflection::FindModule(GLOBAL_SYSTEM::GAME_MODULE_NAME))
        for (const eng::TypeInfo& type : module->Types())
            if (const auto* binding = type.GetAttribute<BindUIPanelAttribute>()) MakePanel(type, *binding);
    eng::Log::Info("通过反射获取程序集中全体继承UIPanel类对象创建实例缓存个数:" + std::to_string(m_uiPanelDic->size()));
}

void UISystem::MakePanel(const eng::TypeInfo& type, const BindUIPanelAttribute& binding) {
    const std::string& path = binding.PrefabPath;
    const char* layerName = LayerRectName(binding.UIPanelLayerType);
    if (!layerName) {
        // No layer rectangle stands for NOEN; such a binding is refused like a broken panel.
        LogScanError(path, type.fullName + " is bound to the layer NOEN, which has no place under the UI root");
        return;
    }
    auto layer = Helper2::FindChild<eng::RectTransform>(&m_uiRoot->GetTransform(), layerName);
    auto prefab = ResourceSystem::LoadAsset<eng::ObjectTemplate>(path);
    if (!prefab) {
        LogScanError(path, "no panel template at " + path);
        return;
    }
    eng::SceneObject& instance = eng::SceneFile::Instantiate(eng::CurrentEngine(), *prefab->root, &layer->Owner());
    auto rect = instance.GetComponentRef<eng::RectTransform>();
    if (!rect) throw std::runtime_error("uiRect is NULL");

    try {
        // The constructor is looked up by these exact types in this order, and the invoke below
        // passes its arguments the same way. A change to UIPanel's constructor parameters must be
        // made in all three places.
        static const std::vector<std::type_index> signature{
            typeid(std::string), typeid(UIPaneLLayerType), typeid(eng::Ref<eng::RectTransform>)};
        const eng::ConstructorInfo* constructor = type.FindConstructor(signature, true);
        if (!constructor)
            throw std::runtime_error(
                type.fullName + " has no non-public constructor (string, UIPaneLLayerType, RectTransform)");
        auto object = constructor->invoke({std::any(path), std::any(binding.UIPanelLayerType), std::any(rect)});
        auto panel = std::dynamic_pointer_cast<UIPanel>(object);
        if (!panel) return;
        // Virtual calls from UIPanel's constructor would not reach the concrete panel.
        panel->InitData();
        // Hidden only after InitData, so whatever InitData sets up, the panel starts out closed.
        panel->Hide();
        // The first class bound to a path keeps it; a later one with the same path is not
        // registered.
        if (!FindPanel(path)) m_uiPanelDic->emplace_back(path, std::move(panel));
    } catch (const std::exception& e) {
        // The exception stops here, so one broken panel costs only itself and the scan goes on
        // with the next class.
        LogScanError(path, e.what());
        // A panel that could not be made must not stay on screen, shown and tappable,
        // over the panels that were.
        eng::Objects::DestroyImmediate(instance);
    }
}

void UISystem::Clear() {
    if (!m_init) return;
    // The panels are told to hide and clear while the registry and the root handles still exist;
    // these are dropped only afterwards.
    for (auto& [path, panel] : *m_uiPanelDic) {
        panel->Hide();
        panel->ClearData();
    }
    m_uiPanelDic.reset();
    m_uiPanelStack.reset();
    m_uiRoot.Reset();
    m_uiCamera.Reset();
    m_init = false;
}

// A linear search by template path. The shared pointer returned keeps the panel alive even if the
// registry is cleared meanwhile.
std::shared_ptr<UIPanel> UISystem::FindPanel(const std::string& uiPath) {
    if (!m_uiPanelDic) return nullptr;
    for (auto& [path, panel] : *m_uiPanelDic)
        if (path == uiPath) return panel;
    return nullptr;
}

void UISystem::PushUIPanel(const std::string& uiPath) {
    Init();
    if (uiPath.empty() || !m_uiPanelDic) return;
    std::shared_ptr<UIPanel> panel = FindPanel(uiPath);
    if (!panel) return;
    auto& stack = *m_uiPanelStack;
    // Closes panels from the top until one of a lower layer, or the wanted panel itself, is
    // reached. With a BOTTOM page and a MID dialog open, pushing another MID dialog hides the
    // first dialog, pauses the page and leaves page and new dialog on the stack. Pushing the page
    // again hides the dialog and stops at the page without pausing it.
    while (!stack.empty()) {
        std::shared_ptr<UIPanel> top = stack.back();
        if (top->m_layerType >= panel->m_layerType && top->m_uiPrefabPath != panel->m_uiPrefabPath) {
            stack.pop_back();
            top->Hide();
            continue;
        }
        if (top->m_uiPrefabPath != panel->m_uiPrefabPath) top->Pause();
        break;
    }
    // A panel that was already open is now on top, so it is shown again but not added twice.
    if (std::find(stack.begin(), stack.end(), panel) == stack.end()) stack.push_back(panel);
    panel->Show();
}

void UISystem::PopUIPanel(const std::string& uiPath) {
    Init();
    auto& stack = *m_uiPanelStack;
    if (stack.empty() || uiPath.empty() || !FindPanel(uiPath))
        throw std::runtime_error("PopUIPanel() is error! uiPath=" + uiPath);
    // A registered panel that is not on top, open or not, is left alone without an error.
    if (stack.back()->m_uiPrefabPath != uiPath) return;
    std::shared_ptr<UIPanel> top = stack.back();
    stack.pop_back();
    top->Hide();
    // Undoes the Pause that PushUIPanel gave this panel when the closed one was opened above it.
    if (!stack.empty()) stack.back()->Resume();
}

std::shared_ptr<UIPanel> UISystem::GetTopUIPanel() {
    Init();
    if (!m_uiPanelStack || m_uiPanelStack->empty()) return nullptr;
    return m_uiPanelStack->back();
}

// Does not start the service: with no live UI camera or no listener on it, the call does nothing.
void UISystem::OpenAudioListener(bool isOpen) {
    if (eng::Camera* camera = m_uiCamera.TryGet())
        if (auto* listener = camera->Owner().GetComponent<eng::AudioListener>()) listener->SetEnabled(isOpen);
}

}  // namespace Vantrel::Basic_Tovarin
