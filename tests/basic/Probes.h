#pragma once
// Probe managers and panels of the fixture code module: each writes what happens to it
// into the journal, so tests can check the order of the framework's calls.
#include <stdexcept>
#include <string>

#include "BasicWorld.h"
#include "basic/BindUIPanelAttribute.h"
#include "basic/GameManager.h"
#include "basic/ManagerBase.h"
#include "basic/UIPanel.h"
#include "engine/core/Reflection.h"

namespace basic_tests {

// Which Basic services are started, in start-up order, e.g. "audio events prefab".
std::string StartedServices();

// A logic manager that journals its construction and its three operations.
template <int N> class ProbeManager : public Vantrel::Basic_Tovarin::ManagerBase {
public:
    static inline std::string name;
    static inline int updates = 0;

protected:
    template <class> friend struct eng::Activator;
    ProbeManager() { Journal().push_back(name + ":new log=" + (eng::Log::IsEnabled() ? "on" : "off")); }
    void InitData() override;
    void UpdateData() override { ++updates; }
    void ClearData() override;
};

using JournalManager = ProbeManager<1>;
using SecondManager = ProbeManager<2>;
using OutsideManager = ProbeManager<3>;

// A panel that journals its calls; N tells the classes apart, `name` is its simple name.
template <int N> class ProbePanel : public Vantrel::Basic_Tovarin::UIPanel {
public:
    static inline std::string name;
    static inline bool throwInInitData = false;
    // A click first clears the game manager, as the buttons that leave the egg scene do.
    static inline bool clickClearsTheFramework = false;

    void Show() override {
        UIPanel::Show();
        Journal().push_back(name + ":Show");
    }
    void Hide() override {
        UIPanel::Hide();
        Journal().push_back(name + ":Hide");
    }
    void Pause() override {
        UIPanel::Pause();
        Journal().push_back(name + ":Pause");
    }
    void Resume() override {
        UIPanel::Resume();
        Journal().push_back(name + ":Resume");
    }
    void AddCallbackToBtn(const std::string& btnName) override {
        if (clickClearsTheFramework) {
            Vantrel::Basic_Tovarin::GameManager::Instance().Clear();
            Journal().push_back(name + ":after the clear:" + m_uiPrefabPath);
            return;
        }
        Journal().push_back(name + ":Click:" + btnName);
    }
    void InitData() override;
    void ClearData() override { Journal().push_back(name + ":ClearData [" + StartedServices() + "]"); }

protected:
    template <class> friend struct eng::Activator;
    ProbePanel(std::string path, Vantrel::Basic_Tovarin::UIPaneLLayerType layer, eng::Ref<eng::RectTransform> rect)
        : UIPanel(std::move(path), layer, std::move(rect)) {
        Journal().push_back(name + ":new");
    }
};

template <int N> void ProbePanel<N>::InitData() {
    if (throwInInitData) throw std::runtime_error(name + " InitData failed");
    Journal().push_back(name + ":InitData [" + StartedServices() + "]");
}

template <int N> void ProbeManager<N>::InitData() {
    Journal().push_back(
        name + ":InitData log=" + (eng::Log::IsEnabled() ? "on" : "off") + " [" + StartedServices() + "]");
}

template <int N> void ProbeManager<N>::ClearData() {
    Journal().push_back(name + ":ClearData [" + StartedServices() + "]");
}

// Binding of a framework this one must not see.
class ForeignBindAttribute : public eng::Attribute {
public:
    explicit ForeignBindAttribute(std::string path) : PrefabPath(std::move(path)) {}
    std::string PrefabPath;
};

// A table row for a probe manager with the given full name.
template <class M> eng::TypeInfo ManagerRow(std::string fullName, std::string simpleName) {
    M::name = simpleName;
    M::updates = 0;
    return eng::ClassEntry<M>(std::move(fullName), std::move(simpleName))
        .template Derives<Vantrel::Basic_Tovarin::ManagerBase, eng::ReflectedObject>()
        .template Constructor<>();
}

// A table row for a probe panel bound with the Basic attribute.
template <class P>
eng::TypeInfo PanelRow(std::string fullName, std::string simpleName, Vantrel::Basic_Tovarin::UIPaneLLayerType layer,
    std::string path, bool withConstructor = true) {
    using Vantrel::Basic_Tovarin::UIPaneLLayerType;
    P::name = simpleName;
    auto entry = eng::ClassEntry<P>(std::move(fullName), std::move(simpleName))
                     .template Derives<Vantrel::Basic_Tovarin::UIPanel, eng::ReflectedObject>()
                     .Bind(Vantrel::Basic_Tovarin::BindUIPanelAttribute(layer, std::move(path)));
    if (withConstructor) entry.template Constructor<std::string, UIPaneLLayerType, eng::Ref<eng::RectTransform>>();
    return entry;
}

using PanelA = ProbePanel<1>;
using PanelB = ProbePanel<2>;
using DialogPanel = ProbePanel<3>;
using TopPanel = ProbePanel<4>;
using ForeignPanel = ProbePanel<5>;
using BrokenPanel = ProbePanel<6>;
using SecondPanelA = ProbePanel<7>;

// The usual fixture module: two Basic managers (and one outside the namespace), four
// panels on three layers, and a panel bound with a foreign attribute.
void RegisterStandardModule();

}  // namespace basic_tests
