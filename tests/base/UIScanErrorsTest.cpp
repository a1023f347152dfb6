// What the panel registry scan does with classes it cannot use.
#include <gtest/gtest.h>

#include "BaseWorld.h"
#include "ProbePanels.h"
#include "base/BaseError.h"
#include "base/UISystem.h"

namespace base_tests {
namespace {

using base::UISystem;

// Feeds the panel scan of UISystem::Init with hand-made class rows and checks what it registers,
// logs and leaves in the scene. The rows must be registered before Init, which goes through them
// in order. Most faults cost only the class concerned: it is reported or passed over and the scan
// goes on. A template without a UI rectangle instead throws BaseError out of Init, leaving the
// earlier panels registered and the service not started.
std::vector<std::string> ErrorLines(const eng::LogCapture& log) {
    std::vector<std::string> out;
    for (auto& l : log.Lines())
        if (l.level == eng::LogLevel::Error) out.push_back(l.text);
    return out;
}

// The fixed start of the scan's error line, with the prefab path appended. It is compared
// character for character, so it must change together with the message in the scan.
const std::string kScanError = "UIPanel预制体出现问题,一般是未私有构造函数或初始化数据出现错误 !  PrefabPath = ";

TEST(UIScanErrors, UnusableClassesAreReportedAndSkippedAndTheRestRegister) {
    BaseWorld world;
    // The row order matters, as the errors and the registered panels are checked in the same
    // sequence. The first two rows have no binding, or one of a foreign kind, and are passed over
    // without a log line. The third is bound but declares no constructor, which is an error.
    std::vector<eng::TypeInfo> rows{
        eng::ClassEntry<UnboundPanel>("Vantrel.Base_Pastelle.Tests.UnboundPanel", "UnboundPanel")
            .Derives<ProbePanel, base::UIPanel, eng::ReflectedObject>()
            .Constructor<std::string, base::UIPaneLLayerType, eng::Ref<eng::RectTransform>>(),
        eng::ClassEntry<ForeignBoundPanel>("Vantrel.Basic_Tovarin.ForeignBoundPanel", "ForeignBoundPanel")
            .Derives<ProbePanel, base::UIPanel, eng::ReflectedObject>()
            .Bind(ForeignBindAttribute("Tests/UI/Panel_Plain"))
            .Constructor<std::string, base::UIPaneLLayerType, eng::Ref<eng::RectTransform>>(),
        eng::ClassEntry<NoConstructorPanel>("Vantrel.Base_Pastelle.Tests.NoConstructorPanel", "NoConstructorPanel")
            .Derives<ProbePanel, base::UIPanel, eng::ReflectedObject>()
            .Bind(base::BindUIPanelAttribute(Layer::BOTTOM, "Tests/UI/Panel_NoCtor")),
        PanelRow<FailingInitPanel>("FailingInitPanel", Layer::MID, "Tests/UI/Panel_Failing"),
        PanelRow<StartProbePanel>("StartProbePanel", Layer::BOTTOM, kStart),
        PanelRow<DuplicateProbePanel>("DuplicateProbePanel", Layer::BOTTOM, kStart),
        PanelRow<TopProbePanel>("MissingTemplatePanel", Layer::TOP, "Tests/UI/Panel_Missing"),
        PanelRow<TopProbePanel>("BrokenTemplatePanel", Layer::TOP, "Tests/UI/Panel_Broken"),
        PanelRow<TopProbePanel>("NoLayerPanel", Layer::NOEN, "Tests/UI/Panel_Plain"),
        PanelRow<SettingProbePanel>("SettingProbePanel", Layer::MID, kSetting),
    };
    RegisterModule(std::move(rows));
    UISystem::Init();

    EXPECT_TRUE(UISystem::IsStarted());
    ASSERT_TRUE(UISystem::Panels());
    std::vector<std::string> registered;
    for (auto& p : *UISystem::Panels()) registered.push_back(p->m_uiPrefabPath);
    // Two of the ten rows survive. Setting comes last, which shows that the scan carried on past
    // each of the faults before it.
    EXPECT_EQ(registered, (std::vector<std::string>{kStart, kSetting}));
    EXPECT_TRUE(dynamic_cast<StartProbePanel*>(UISystem::FindPanel(kStart).get())) << "the first class of a path wins";
    // For a later push, the path of a class that failed is as good as unknown: null comes back and
    // no further error is logged.
    EXPECT_EQ(UISystem::PushUIPanel("Tests/UI/Panel_Failing"), nullptr);
    EXPECT_EQ(UISystem::PushUIPanel("Tests/UI/Panel_NoCtor"), nullptr);

    auto errors = ErrorLines(world.log);
    // Two lines for the missing constructor, two for the failing InitData, one for the missing
    // template, three for the broken one and one for the missing layer make nine. The duplicate
    // and the two unbound classes add none.
    ASSERT_EQ(errors.size(), 9u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], kScanError + "Tests/UI/Panel_NoCtor");
    EXPECT_EQ(errors[1],
        "Vantrel.Base_Pastelle.Tests.NoConstructorPanel has no non-public constructor (string, "
        "UIPaneLLayerType, RectTransform)");
    EXPECT_EQ(errors[2], kScanError + "Tests/UI/Panel_Failing");
    EXPECT_EQ(errors[3], "the panel's widget is missing");
    EXPECT_EQ(errors[4], "UIPanel template could not be loaded, class skipped! PrefabPath = Tests/UI/Panel_Missing");
    // The broken template gives two lines from LoadAsset before the scan's own. The missing one
    // above gives only the scan's, since LoadAsset is silent about missing resources.
    EXPECT_EQ(errors[5], "LoadAsset() is error! assetPath = Tests/UI/Panel_Broken");
    EXPECT_NE(errors[6].find("Panel_Broken"), std::string::npos) << errors[6];
    EXPECT_EQ(errors[7], "UIPanel template could not be loaded, class skipped! PrefabPath = Tests/UI/Panel_Broken");
    EXPECT_EQ(errors[8], "UIPanel has no layer to open on, class skipped! PrefabPath = Tests/UI/Panel_Plain");
    EXPECT_EQ(world.log.Texts().back(), "通过反射获取程序集中全体继承UIPanel类对象创建实例缓存个数:2");

    // The instances of classes that could not be made are taken away again, so nothing
    // half-made shows over the game.
    eng::SceneObject* root = world.engine.Find("UIRoot");
    // The template is instantiated under its layer before the panel object is made, so a failure
    // after that point has to remove the instance again.
    EXPECT_FALSE(root->FindDescendant("BOTTOM/Panel_NoCtor"));
    EXPECT_FALSE(root->FindDescendant("MID/Panel_Failing"));
    int starts = 0;
    for (auto* c : root->FindChild("BOTTOM")->Children()) starts += c->Name() == "Panel_Start";
    EXPECT_EQ(starts, 2) << "the duplicate is built but not registered";
    // The duplicate is noticed only after the panel is built, so its InitData and Hide have
    // already run. Side effects in InitData therefore happen even for a class that is then
    // rejected.
    EXPECT_EQ(CallsOf("DuplicateProbePanel"),
        (std::vector<std::string>{"DuplicateProbePanel.InitData", "DuplicateProbePanel.Hide"}));
    EXPECT_TRUE(CallsOf("UnboundPanel").empty());
    EXPECT_TRUE(CallsOf("ForeignBoundPanel").empty());
}

TEST(UIScanErrors, ATemplateWithoutAUIRectangleEndsTheStartUpAfterTheEarlierPanels) {
    BaseWorld world;
    // The faulty row stands between two good ones, so the test can tell what was done before the
    // throw from what was no longer reached.
    RegisterModule({PanelRow<BackgroundProbePanel>("BackgroundProbePanel", Layer::BOTTOM, kBackground),
        PanelRow<TopProbePanel>("NoRectPanel", Layer::TOP, "Tests/UI/Panel_NoRect"),
        PanelRow<StartProbePanel>("StartProbePanel", Layer::BOTTOM, kStart)});
    // Written out instead of using EXPECT_THROW because the message is checked too. FAIL leaves
    // the test if nothing is thrown.
    try {
        UISystem::Init();
        FAIL() << "Init went through";
    } catch (const base::BaseError& e) { EXPECT_STREQ(e.what(), "uiRect is NULL"); }
    EXPECT_FALSE(UISystem::IsStarted());
    EXPECT_TRUE(UISystem::FindPanel(kBackground));
    EXPECT_FALSE(UISystem::FindPanel(kStart));
    // The summary with the panel count is logged at the end of a completed scan, so it must be
    // absent here.
    EXPECT_FALSE(world.log.Contains("通过反射获取程序集中全体继承UIPanel类对象创建实例缓存个数:1"));
    // The earlier panel can still be opened; closing it is refused while not started.
    EXPECT_TRUE(UISystem::PushUIPanel(kBackground));
    EXPECT_THROW(UISystem::PopUIPanel(kBackground), base::BaseError);
}

}  // namespace
}  // namespace base_tests
