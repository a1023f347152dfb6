/*
 * Supplies the test panels with their behaviour and with the table rows that make them known to
 * the framework. ProbePanel passes each framework call on to UIPanel where there is work to do and
 * notes it in one list shared by the whole process. A button click is noted first and then handed
 * to OnButton, where the derived panels push, pop or clear. The class name in a note comes from
 * the reflection table, so RegisterModule has to run before a panel records anything.
 */
#include "ProbePanels.h"

#include <memory>

#include "base/GameManager.h"
#include "base/GlobalSystem.h"
#include "base/ReflectedName.h"
#include "base/UISystem.h"

namespace base_tests {

// Keeps growing across tests in the same process, so a test that compares the whole list has to
// empty it first.
std::vector<std::string>& PanelCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// Compares at position 0 only, so "StartProbePanel." picks that class's calls, and an empty prefix
// returns everything.
std::vector<std::string> CallsOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& c : PanelCalls())
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

ProbePanel::ProbePanel(std::string path, base::UIPaneLLayerType type, eng::Ref<eng::RectTransform> rect)
    : UIPanel(std::move(path), type, std::move(rect)) {}

void ProbePanel::Record(const std::string& call) {
    // typeid on the object gives the derived class, so a call recorded in this base class still
    // carries the name of the actual panel.
    PanelCalls().push_back(base::SimpleNameOf(typeid(*this)) + "." + call);
}

void ProbePanel::Show() {
    // The base call comes first, so a note means that it finished. If it throws, nothing is
    // recorded.
    UIPanel::Show();
    Record("Show");
}
void ProbePanel::Hide() {
    UIPanel::Hide();
    Record("Hide");
}
void ProbePanel::Pause() {
    UIPanel::Pause();
    Record("Pause");
}
void ProbePanel::Resume() {
    UIPanel::Resume();
    Record("Resume");
}
void ProbePanel::InitData() { Record("InitData"); }
void ProbePanel::ClearData() { Record("ClearData"); }
void ProbePanel::AddCallbackToBtn(std::string btnName) {
    // Recorded before the handler runs, so the click stands ahead of whatever calls the handler
    // causes on other panels.
    Record("Click:" + btnName);
    OnButton(btnName);
}

void StartProbePanel::OnButton(const std::string& btnName) {
    if (btnName == "Button_Setting") base::UISystem::PushUIPanel(kSetting);
    if (btnName == "Button_Background") base::UISystem::PushUIPanel(kBackground);
}

void SettingProbePanel::OnButton(const std::string& btnName) {
    if (btnName == "Button_Close") base::UISystem::PopUIPanel(m_uiPrefabPath);
}

void BackgroundProbePanel::OnButton(const std::string& btnName) {
    if (btnName != "Button_ClearAll") return;
    base::GameManager::Instance().Clear();
    // The registry let go of this panel; it must still be usable until the handler ends.
    Record("AfterClear:" + m_uiPrefabPath);
}

// Throws without recording, so the failed set-up leaves no InitData note.
void FailingInitPanel::InitData() { throw std::runtime_error("the panel's widget is missing"); }

std::vector<eng::TypeInfo> WorkingPanelRows() {
    return {PanelRow<BackgroundProbePanel>("BackgroundProbePanel", Layer::BOTTOM, kBackground),
        PanelRow<SettingProbePanel>("SettingProbePanel", Layer::MID, kSetting),
        PanelRow<StartProbePanel>("StartProbePanel", Layer::BOTTOM, kStart),
        PanelRow<TopProbePanel>("TopProbePanel", Layer::TOP, kTop)};
}

void RegisterModule(std::vector<eng::TypeInfo> rows) {
    eng::Reflection::RegisterModule(
        std::make_shared<eng::Module>(base::GLOBAL_SYSTEM::GAME_MODULE_NAME, std::move(rows)));
}

}  // namespace base_tests
