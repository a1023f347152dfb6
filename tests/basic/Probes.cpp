/*
 * Reports which services are running as one line of text, and registers the fixture classes that
 * the framework looks up by reflection. The probes put the service line into their journal
 * entries, so a test can read what was up at the moment of a call. Neither function starts a
 * service.
 */
#include "Probes.h"

#include "basic/AudioSystem2D.h"
#include "basic/EventSys.h"
#include "basic/PrefabSystem.h"
#include "basic/RecyclePoolSystem.h"
#include "basic/TextSystem.h"
#include "basic/TimeSystem.h"
#include "basic/UISystem.h"

namespace basic_tests {

using namespace Vantrel::Basic_Tovarin;

std::string StartedServices() {
    std::string out;
    auto add = [&](bool on, const char* name) {
        if (!on) return;
        // The blank goes before a name and not after it, so audio and prefab alone give "audio
        // prefab", and nothing started gives an empty string.
        if (!out.empty()) out += ' ';
        out += name;
    };
    add(AudioSystem2D::IsInit(), "audio");
    add(EventSys<int>::IsInit(), "events");
    add(PrefabSystem::IsInit(), "prefab");
    add(RecyclePoolSystem::IsInit(), "pools");
    add(TextSystem::IsInit(), "text");
    add(TimeSystem::IsInit(), "timers");
    add(UISystem::IsInit(), "ui");
    return out;
}

void RegisterStandardModule() {
    // The rows mix classes that differ in namespace and binding. ForeignPanel is spelled out by
    // hand because PanelRow would give it the Basic attribute.
    RegisterGameModule({
        ManagerRow<JournalManager>("Vantrel.Basic_Tovarin.Tests.JournalManager", "JournalManager"),
        PanelRow<PanelA>("Vantrel.Basic_Tovarin.Tests.PanelA", "PanelA", UIPaneLLayerType::BOTTOM, "Tests/UI/Panel-A"),
        ManagerRow<OutsideManager>("Vantrel.Base_Pastelle.OutsideManager", "OutsideManager"),
        eng::ClassEntry<ForeignPanel>("Vantrel.Base_Pastelle.ForeignPanel", "ForeignPanel")
            .Derives<UIPanel, eng::ReflectedObject>()
            .Bind(ForeignBindAttribute("Tests/UI/Panel-Top"))
            .Constructor<std::string, UIPaneLLayerType, eng::Ref<eng::RectTransform>>(),
        PanelRow<PanelB>("PanelB", "PanelB", UIPaneLLayerType::BOTTOM, "Tests/UI/Panel-B"),
        ManagerRow<SecondManager>("Vantrel.Basic_Tovarin.Tests.SecondManager", "SecondManager"),
        PanelRow<DialogPanel>(
            "Vantrel.Basic_Tovarin.Tests.DialogPanel", "DialogPanel", UIPaneLLayerType::MID, "Tests/UI/Panel-Dialog"),
        PanelRow<TopPanel>(
            "Vantrel.Basic_Tovarin.Tests.TopPanel", "TopPanel", UIPaneLLayerType::TOP, "Tests/UI/Panel-Top"),
    });
    // ManagerRow and PanelRow set the static name of their class, but the hand-written row does
    // not. Without this line the panel's journal entries would begin with an empty name.
    ForeignPanel::name = "ForeignPanel";
}

}  // namespace basic_tests
