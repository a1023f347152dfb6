#pragma once
// Panel classes of the tests' own code module, bound to fixture templates. Each records
// the calls it receives as "<Class>.<Call>" so that tests can check their order.
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseWorld.h"
#include "base/BindUIPanelAttribute.h"
#include "base/UIPanel.h"
#include "engine/core/Reflection.h"

namespace base_tests {

std::vector<std::string>& PanelCalls();
// The recorded calls that start with `prefix`.
std::vector<std::string> CallsOf(const std::string& prefix);

// Records every framework call; the class name comes from the reflection table.
class ProbePanel : public base::UIPanel {
public:
    void Show() override;
    void Hide() override;
    void Pause() override;
    void Resume() override;
    void AddCallbackToBtn(std::string btnName) override;
    void InitData() override;
    void ClearData() override;

protected:
    ProbePanel(std::string path, base::UIPaneLLayerType type, eng::Ref<eng::RectTransform> rect);
    void Record(const std::string& call);
    virtual void OnButton(const std::string& btnName) {}
};

#define BASE_TEST_PANEL(Name, Body)                                                                                    \
    class Name : public ProbePanel {                                                                                   \
        template <class> friend struct eng::Activator;                                                                 \
                                                                                                                       \
    protected:                                                                                                         \
        Name(std::string path, base::UIPaneLLayerType type, eng::Ref<eng::RectTransform> rect)                         \
            : ProbePanel(std::move(path), type, std::move(rect)) {}                                                    \
        Body                                                                                                           \
    };

// "Pastelle/UI/Panel_Start", BOTTOM: opens the settings or the background page.
BASE_TEST_PANEL(StartProbePanel, void OnButton(const std::string& btnName) override;)
// "Pastelle/UI/Panel_Setting", MID: "Button_Close" closes it.
BASE_TEST_PANEL(SettingProbePanel, void OnButton(const std::string& btnName) override;)
// "Pastelle/UI/Panel_Background", BOTTOM: "Button_ClearAll" clears the game manager.
BASE_TEST_PANEL(BackgroundProbePanel, void OnButton(const std::string& btnName) override;)
// "Tests/UI/Panel_Top", TOP.
BASE_TEST_PANEL(TopProbePanel, )
// A second class bound to the start panel's path.
BASE_TEST_PANEL(DuplicateProbePanel, )
// Bound, but its set-up fails.
BASE_TEST_PANEL(FailingInitPanel, void InitData() override;)
// Bound, but listed without its constructor.
BASE_TEST_PANEL(NoConstructorPanel, )
// A panel class without a binding.
BASE_TEST_PANEL(UnboundPanel, )
// Bound with another framework's attribute.
BASE_TEST_PANEL(ForeignBoundPanel, )

// The binding attribute of some other framework: invisible to this one.
class ForeignBindAttribute : public eng::Attribute {
public:
    explicit ForeignBindAttribute(std::string path) : path(std::move(path)) {}
    std::string path;
};

// Table rows.
using Layer = base::UIPaneLLayerType;
template <class T> eng::TypeInfo PanelRow(const std::string& simpleName, Layer layer, const std::string& path) {
    return eng::ClassEntry<T>("Vantrel.Base_Pastelle.Tests." + simpleName, simpleName)
        .template Derives<ProbePanel, base::UIPanel, eng::ReflectedObject>()
        .Bind(base::BindUIPanelAttribute(layer, path))
        .template Constructor<std::string, base::UIPaneLLayerType, eng::Ref<eng::RectTransform>>();
}

// The four working panels, in this order: Background, Setting, Start, Top.
std::vector<eng::TypeInfo> WorkingPanelRows();
// Registers the tests' code module under the game's module name.
void RegisterModule(std::vector<eng::TypeInfo> rows);

inline const std::string kStart = "Pastelle/UI/Panel_Start";
inline const std::string kSetting = "Pastelle/UI/Panel_Setting";
inline const std::string kBackground = "Pastelle/UI/Panel_Background";
inline const std::string kTop = "Tests/UI/Panel_Top";

}  // namespace base_tests
