/*
 * Checks what UISystem::Init does with registered panel rows when some of them are broken. Most
 * faults concern one row: they are logged, the row is skipped and the scan goes on. A template
 * without a UI rectangle instead throws out of Init, which leaves the system not started. Rows are
 * taken in the order of registration, and both tests rely on this for the log, for which class
 * owns a path and for which panels exist after a failure.
 */
#include <gtest/gtest.h>

#include "BasicWorld.h"
#include "Probes.h"
#include "basic/UISystem.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

using NoenPanel = ProbePanel<8>;
using MissingTemplatePanel = ProbePanel<9>;
using NoRectPanel = ProbePanel<10>;

TEST(UIScan, BrokenPanelsAreReportedAndSkippedWhileTheOthersRegister) {
    BasicWorld world;
    // The switch is static and would stay on for later tests, so it is turned off again after
    // Init.
    BrokenPanel::throwInInitData = true;
    RegisterGameModule({
        PanelRow<PanelA>("Vantrel.Basic_Tovarin.Tests.PanelA", "PanelA", UIPaneLLayerType::BOTTOM, "Tests/UI/Panel-A"),
        PanelRow<PanelB>("Vantrel.Basic_Tovarin.Tests.NoCtorPanel", "NoCtorPanel", UIPaneLLayerType::BOTTOM,
            "Tests/UI/Panel-B", false),
        PanelRow<BrokenPanel>(
            "Vantrel.Basic_Tovarin.Tests.BrokenPanel", "BrokenPanel", UIPaneLLayerType::MID, "Tests/UI/Panel-Dialog"),
        PanelRow<SecondPanelA>(
            "Vantrel.Basic_Tovarin.Tests.SecondPanelA", "SecondPanelA", UIPaneLLayerType::BOTTOM, "Tests/UI/Panel-A"),
        PanelRow<NoenPanel>(
            "Vantrel.Basic_Tovarin.Tests.NoenPanel", "NoenPanel", UIPaneLLayerType::NOEN, "Tests/UI/Panel-Top"),
        PanelRow<MissingTemplatePanel>("Vantrel.Basic_Tovarin.Tests.MissingTemplatePanel", "MissingTemplatePanel",
            UIPaneLLayerType::TOP, "Tests/UI/Panel-Missing"),
        PanelRow<TopPanel>(
            "Vantrel.Basic_Tovarin.Tests.TopPanel", "TopPanel", UIPaneLLayerType::TOP, "Tests/UI/Panel-Top"),
    });
    UISystem::Init();
    BrokenPanel::throwInInitData = false;

    EXPECT_TRUE(UISystem::IsInit());
    // Each of the four broken rows logs its template path and then the reason, in row order. The
    // working rows and the duplicate SecondPanelA log nothing, and the closing line counts the 2
    // panels that were kept.
    EXPECT_EQ(world.log.Texts(),
        (std::vector<std::string>{
            "prefabPath = Tests/UI/Panel-B",
            "Vantrel.Basic_Tovarin.Tests.NoCtorPanel has no non-public constructor (string, "
            "UIPaneLLayerType, RectTransform)",
            "prefabPath = Tests/UI/Panel-Dialog",
            "BrokenPanel InitData failed",
            "prefabPath = Tests/UI/Panel-Top",
            "Vantrel.Basic_Tovarin.Tests.NoenPanel is bound to the layer NOEN, which has no place "
            "under the UI root",
            "prefabPath = Tests/UI/Panel-Missing",
            "no panel template at Tests/UI/Panel-Missing",
            "通过反射获取程序集中全体继承UIPanel类对象创建实例缓存个数:2",
        }));
    EXPECT_EQ(world.log.Lines()[0].level, eng::LogLevel::Error);

    // The first class of a path owns it; the second is made, hidden, and dropped.
    EXPECT_NE(dynamic_cast<PanelA*>(UISystem::FindPanel("Tests/UI/Panel-A").get()), nullptr);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "SecondPanelA:new"), 1);
    // NoenPanel comes earlier with the same path, but a failed row does not take the path, so
    // TopPanel gets it.
    EXPECT_NE(dynamic_cast<TopPanel*>(UISystem::FindPanel("Tests/UI/Panel-Top").get()), nullptr);
    EXPECT_EQ(UISystem::PanelCount(), 2u);

    // Failed instances are taken away again, so nothing half-made shows over the game;
    // their paths open nothing.
    std::vector<std::string> bottom;
    for (auto* c : world.engine.Find("UIRoot")->FindChild("BOTTOM")->Children()) bottom.push_back(c->Name());
    // One object belongs to PanelA and the other was left by the dropped SecondPanelA. The Panel-B
    // object of the row without a constructor is gone.
    EXPECT_EQ(bottom, (std::vector<std::string>{"Panel-A", "Panel-A"}));
    UISystem::PushUIPanel("Tests/UI/Panel-B");
    EXPECT_EQ(UISystem::GetTopUIPanel(), nullptr);
}

TEST(UIScan, ATemplateWithoutAUIRectangleEndsTheStartAndTheNextUseTriesAgain) {
    BasicWorld world;
    RegisterGameModule({
        PanelRow<PanelA>("Vantrel.Basic_Tovarin.Tests.PanelA", "PanelA", UIPaneLLayerType::BOTTOM, "Tests/UI/Panel-A"),
        PanelRow<NoRectPanel>(
            "Vantrel.Basic_Tovarin.Tests.NoRectPanel", "NoRectPanel", UIPaneLLayerType::MID, "Tests/UI/Panel-NoRect"),
        PanelRow<PanelB>("Vantrel.Basic_Tovarin.Tests.PanelB", "PanelB", UIPaneLLayerType::BOTTOM, "Tests/UI/Panel-B"),
    });
    // The faulty row stands between two good ones, so the checks after the error can tell what was
    // done before it from what was never reached.
    try {
        UISystem::Init();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) { EXPECT_STREQ(e.what(), "uiRect is NULL"); }
    EXPECT_FALSE(UISystem::IsInit());
    // Panels registered before the error stay findable although the system does not count as
    // started.
    EXPECT_NE(UISystem::FindPanel("Tests/UI/Panel-A"), nullptr);
    EXPECT_EQ(UISystem::FindPanel("Tests/UI/Panel-B"), nullptr);

    // As the system is not started, the push runs the whole start again and meets the same
    // template.
    EXPECT_THROW(UISystem::PushUIPanel("Tests/UI/Panel-A"), std::runtime_error);
    world.engine.Step();
    int roots = 0;
    for (auto* r : world.engine.Roots()) roots += r->Name() == "UIRoot";
    // Two starts were attempted, but after a frame only one root may remain; the failed ones must
    // not pile up.
    EXPECT_EQ(roots, 1);
    // One instance for each attempt, since the second scan begins again at the first row.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "PanelA:new"), 2);
}

}  // namespace
}  // namespace basic_tests
