// The panel registry, the layered panel stack and the button routing, driven by taps.
#include <gtest/gtest.h>

#include "BaseWorld.h"
#include "ProbePanels.h"
#include "base/BaseError.h"
#include "base/GameManager.h"
#include "base/UISystem.h"
#include "engine/core/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/Tap.h"

namespace base_tests {
namespace {

using base::UISystem;

// The three canvas-group values that make up a panel's state, compared as one. Exact float
// comparison works here because the alphas used, -1, 0 and 1, are held exactly.
struct Visibility {
    float alpha;
    bool interactable;
    bool blocks;
    friend bool operator==(const Visibility&, const Visibility&) = default;
};
// Alpha 0 alone would only make a panel invisible. It must also stop blocking raycasts, or it
// would swallow taps meant for the page that is showing.
constexpr Visibility kHidden{0, false, false};
constexpr Visibility kShown{1, true, true};
// Still drawn and still blocking, but not interactable: a tap on a paused page ends there, without
// a click on its buttons.
constexpr Visibility kPaused{1, false, true};

// Reads a panel's state from its canvas group. An unknown path fails the test but does not end it,
// and the returned alpha of -1 matches none of the three states above, so the caller's comparison
// fails too instead of following a null panel.
Visibility StateOf(const std::string& path) {
    auto panel = UISystem::FindPanel(path);
    EXPECT_TRUE(panel) << path;
    if (!panel) return {-1, false, false};
    auto& group = *panel->m_canvasGroup;
    return {group.Alpha(), group.Interactable(), group.BlocksRaycasts()};
}

// Lists the open panels from the bottom of the stack to the top. A missing stack and an empty one
// both give an empty list, so tests that must tell them apart ask Stack() directly.
std::vector<std::string> StackPaths() {
    std::vector<std::string> out;
    if (UISystem::Stack())
        for (auto& p : *UISystem::Stack()) out.push_back(p->m_uiPrefabPath);
    return out;
}

// Gives each test a started UI system and an empty call journal. Tests that check the start
// itself, or need a different world, use plain TEST and build their own BaseWorld.
class UISystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows must be registered before Init, because Init makes its panels from them.
        RegisterModule(WorkingPanelRows());
        UISystem::Init();
        // Init already calls InitData and Hide on the panels; dropping those entries leaves only
        // the calls that the test causes.
        PanelCalls().clear();
    }
    BaseWorld world;
    // Refers to a member of world, so world has to be declared before it.
    TestEngine& engine = world.engine;
};

TEST_F(UISystemTest, BuildsTheUIRootWithThreeLayersDrawnByTheUICamera) {
    eng::SceneObject* root = engine.Find("UIRoot");
    // ASSERT rather than EXPECT, since the lines below dereference the pointer.
    ASSERT_TRUE(root);
    auto* canvas = root->GetComponent<eng::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(UISystem::Root().TryGet(), canvas);
    EXPECT_EQ(canvas->renderMode, eng::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->sortingOrder, 100);
    EXPECT_EQ(canvas->worldCamera.TryGet(), engine.Find("UICamera")->GetComponent<eng::Camera>());
    // The root's make-up is the engine's (tests/engine/ui/UIRootTest.cpp); its look is Base's.
    auto* scaler = root->GetComponent<eng::CanvasScaler>();
    ASSERT_TRUE(scaler);
    EXPECT_EQ(scaler->referenceResolution, (eng::Vec2{1080, 1920}));
    EXPECT_EQ(scaler->screenMatchMode, eng::ScreenMatchMode::Expand);

    std::vector<std::string> children;
    for (auto* c : root->Children()) children.push_back(c->Name());
    EXPECT_EQ(children, (std::vector<std::string>{"EventSystem", "BOTTOM", "MID", "TOP"}));
    for (const char* layer : {"BOTTOM", "MID", "TOP"}) {
        auto* rect = root->FindChild(layer)->GetRectTransform();
        ASSERT_TRUE(rect) << layer;
        // Each layer fills the whole reference resolution, so a panel's template is laid out
        // against the same rectangle whichever layer it belongs to.
        EXPECT_EQ(eng::ScreenRectOf(rect->Owner()), (eng::Rect{0, 0, 1080, 1920})) << layer;
    }
    // Each panel's template lies under its layer's rectangle.
    EXPECT_TRUE(root->FindDescendant("BOTTOM/Panel_Start"));
    EXPECT_TRUE(root->FindDescendant("MID/Panel_Setting"));
    EXPECT_TRUE(root->FindDescendant("TOP/Panel_Top"));
}

// A missing UI camera is not fatal: the canvas falls back to overlay mode, a log line names the
// camera that was looked for, and the system counts as started.
TEST(UISystemCamera, WithoutAUICameraTheCanvasDrawsAsAnOverlayAndSaysSo) {
    BaseWorld world(1080, 1920, /*withUICamera=*/false);
    RegisterModule(WorkingPanelRows());
    UISystem::Init();
    EXPECT_EQ(UISystem::Root()->renderMode, eng::CanvasRenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(world.log.Contains("UIRoot: the scene has no camera \"UICamera\"; the UI is drawn over every camera"));
    EXPECT_TRUE(UISystem::IsStarted());
    // Panels still work on the overlay.
    UISystem::PushUIPanel(kStart);
    world.engine.Step();
    ASSERT_TRUE(TapUI(world.engine, "Button_Record"));
    EXPECT_EQ(CallsOf("StartProbePanel.Click"), (std::vector<std::string>{"StartProbePanel.Click:Button_Record"}));
}

TEST(UISystemScan, RegistersEveryBoundPanelOnceHiddenInDeclarationOrder) {
    BaseWorld world;
    RegisterModule(WorkingPanelRows());
    UISystem::Init();

    ASSERT_TRUE(UISystem::Panels());
    std::vector<std::string> paths;
    for (auto& p : *UISystem::Panels()) paths.push_back(p->m_uiPrefabPath);
    // The registry keeps the order of the module's rows, and Clear later visits the panels in this
    // same order.
    EXPECT_EQ(paths, (std::vector<std::string>{kBackground, kSetting, kStart, kTop}));
    for (auto& path : paths) EXPECT_EQ(StateOf(path), kHidden) << path;
    EXPECT_EQ(UISystem::FindPanel(kSetting)->m_layerType, Layer::MID);
    // Started with nothing open means a stack that exists and is empty. After Clear, Stack()
    // itself is null.
    EXPECT_TRUE(UISystem::Stack() && UISystem::Stack()->empty());

    // Constructed, set up and hidden, then hidden again once registered.
    EXPECT_EQ(CallsOf("StartProbePanel"),
        (std::vector<std::string>{"StartProbePanel.InitData", "StartProbePanel.Hide", "StartProbePanel.Hide"}));
    // Each comparison adds 0 or 1, so the sum is the number of lines that equal the text exactly:
    // one for each of the two Hide calls above.
    int hideLines = 0;
    for (auto& line : world.log.Texts()) hideLines += line == "Hide:StartProbePanel";
    EXPECT_EQ(hideLines, 2);
    // The number that ends this line is the count of panels made, matching the four paths above;
    // adding a row to the module changes it.
    EXPECT_EQ(world.log.Texts().back(), "通过反射获取程序集中全体继承UIPanel类对象创建实例缓存个数:4");
    EXPECT_EQ(world.log.Lines().back().level, eng::LogLevel::Info);
}

TEST_F(UISystemTest, AHigherLayerPausesThePageBelowAndClosingItResumesThePage) {
    UISystem::PushUIPanel(kStart);
    engine.Step();
    EXPECT_EQ(StateOf(kStart), kShown);

    // The tap runs the start page's own click handler, which opens the settings panel. That panel
    // lies on MID, above the page's BOTTOM layer, so the page is paused rather than hidden.
    ASSERT_TRUE(TapUI(engine, "Button_Setting"));
    EXPECT_EQ(StateOf(kStart), kPaused);
    EXPECT_EQ(StateOf(kSetting), kShown);
    EXPECT_EQ(StackPaths(), (std::vector<std::string>{kStart, kSetting}));

    // The paused page is visible but swallows taps.
    PanelCalls().clear();
    // A true result from TapUI does not mean that a click arrived: here it is true while the
    // page's list of clicks stays empty.
    ASSERT_TRUE(TapUI(engine, "Button_Record"));
    EXPECT_TRUE(CallsOf("StartProbePanel.Click").empty());

    ASSERT_TRUE(TapUI(engine, "Button_Close"));
    // The handler runs first, then the closing panel hides, and only then does the page below
    // wake. It gets Resume and not Show, because it was paused and never hidden.
    EXPECT_EQ(PanelCalls(),
        (std::vector<std::string>{
            "SettingProbePanel.Click:Button_Close", "SettingProbePanel.Hide", "StartProbePanel.Resume"}));
    EXPECT_EQ(StateOf(kSetting), kHidden);
    EXPECT_EQ(StateOf(kStart), kShown);
    EXPECT_EQ(StackPaths(), (std::vector<std::string>{kStart}));
}

TEST_F(UISystemTest, ReopeningALowerPanelClosesEverythingAboveItWithoutASecondEntry) {
    UISystem::PushUIPanel(kStart);
    UISystem::PushUIPanel(kSetting);
    UISystem::PushUIPanel(kTop);
    EXPECT_EQ(StateOf(kSetting), kPaused);
    EXPECT_EQ(StackPaths(), (std::vector<std::string>{kStart, kSetting, kTop}));

    PanelCalls().clear();
    // The stack goes from start, setting, top to start alone: top is closed first, then setting,
    // and the existing start entry is shown again instead of being pushed a second time.
    auto reopened = UISystem::PushUIPanel(kStart);
    EXPECT_EQ(reopened, UISystem::FindPanel(kStart));
    // No Resume appears here. The settings panel goes straight from paused to hidden although the
    // panel above it closed first, and the start page, which was only paused, gets Show.
    EXPECT_EQ(PanelCalls(),
        (std::vector<std::string>{"TopProbePanel.Hide", "SettingProbePanel.Hide", "StartProbePanel.Show"}));
    EXPECT_EQ(StackPaths(), (std::vector<std::string>{kStart}));
    EXPECT_EQ(StateOf(kStart), kShown);
    EXPECT_EQ(StateOf(kSetting), kHidden);
    EXPECT_EQ(StateOf(kTop), kHidden);
}

TEST_F(UISystemTest, APageOnTheSameLayerReplacesTheOpenPage) {
    UISystem::PushUIPanel(kStart);
    engine.Step();
    ASSERT_TRUE(TapUI(engine, "Button_Background"));
    EXPECT_EQ(StateOf(kStart), kHidden);
    EXPECT_EQ(StateOf(kBackground), kShown);
    // The replaced page leaves the stack and does not wait underneath, so there is no page below
    // the background page to go back to.
    EXPECT_EQ(StackPaths(), (std::vector<std::string>{kBackground}));
}

TEST_F(UISystemTest, OpeningTheTopPanelAgainShowsItAgainAndKeepsTheStack) {
    UISystem::PushUIPanel(kStart);
    UISystem::PushUIPanel(kSetting);
    PanelCalls().clear();
    UISystem::PushUIPanel(kSetting);
    // A single Show: the panel is not hidden first, and nothing is called on the page below, which
    // simply stays paused.
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"SettingProbePanel.Show"}));
    EXPECT_EQ(StackPaths(), (std::vector<std::string>{kStart, kSetting}));
    EXPECT_EQ(StateOf(kStart), kPaused);
}

TEST_F(UISystemTest, PathsWithoutAPanelOpenNothing) {
    UISystem::PushUIPanel(kStart);
    PanelCalls().clear();
    // Lookup takes the path as it stands. The slash at the end is not trimmed and lower case is
    // not matched to upper case, so these open nothing, just like the empty path.
    for (const std::string path : {"UI/Panel-Load", "", "Pastelle/UI/Panel_Start/", "pastelle/ui/panel_start"}) {
        EXPECT_EQ(UISystem::PushUIPanel(path), nullptr) << path;
    }
    EXPECT_TRUE(PanelCalls().empty());
    // A failed open leaves the open page alone: it is neither paused nor hidden, and it is still
    // the top panel.
    EXPECT_EQ(StackPaths(), (std::vector<std::string>{kStart}));
    EXPECT_EQ(UISystem::GetTopUIPanel(), UISystem::FindPanel(kStart));
}

TEST(UISystemLifecycle, NothingOpensBeforeInitOrAfterClear) {
    BaseWorld world;
    RegisterModule(WorkingPanelRows());
    // Opening a panel or asking for the top one without a started system gives null, unlike
    // PopUIPanel, which throws.
    EXPECT_EQ(UISystem::PushUIPanel(kStart), nullptr);
    EXPECT_EQ(UISystem::GetTopUIPanel(), nullptr);
    UISystem::Init();
    UISystem::PushUIPanel(kStart);
    UISystem::PushUIPanel(kSetting);
    PanelCalls().clear();

    // Clear also reaches panels that are not open: the background and top panels were never pushed
    // here, yet they are hidden and drop their data like the others.
    UISystem::Clear();
    // Every registered panel, in registration order: hidden, then its data dropped.
    EXPECT_EQ(PanelCalls(),
        (std::vector<std::string>{"BackgroundProbePanel.Hide", "BackgroundProbePanel.ClearData",
            "SettingProbePanel.Hide", "SettingProbePanel.ClearData", "StartProbePanel.Hide",
            "StartProbePanel.ClearData", "TopProbePanel.Hide", "TopProbePanel.ClearData"}));
    EXPECT_FALSE(UISystem::IsStarted());
    EXPECT_FALSE(UISystem::Panels());
    EXPECT_FALSE(UISystem::Stack());
    EXPECT_FALSE(UISystem::Root());
    EXPECT_EQ(UISystem::PushUIPanel(kStart), nullptr);
    EXPECT_EQ(UISystem::GetTopUIPanel(), nullptr);
    EXPECT_TRUE(world.engine.Find("UIRoot")) << "the scene change that follows removes the root";
    UISystem::Clear();  // a second clear finds nothing to do

    // A new start replaces the leftover root and makes new panels.
    UISystem::Init();
    world.engine.Step();
    // Counting by name catches a new root built beside the leftover one, which would give 2.
    int roots = 0;
    for (auto* r : world.engine.Roots()) roots += r->Name() == "UIRoot";
    EXPECT_EQ(roots, 1);
    UISystem::PushUIPanel(kStart);
    world.engine.Step();
    PanelCalls().clear();
    ASSERT_TRUE(TapUI(world.engine, "Button_Record"));
    // Exactly one entry: a button still tied to the panels of the first start would show up here
    // as an extra call.
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"StartProbePanel.Click:Button_Record"}));
}

TEST_F(UISystemTest, PopUIPanelRejectsMisuseAndIgnoresAPanelThatIsNotOnTop) {
    // Turns the outcome into text, so that calls which must throw and calls which must not are
    // checked the same way. An exception of another type is not caught and fails the test.
    auto popError = [](const std::string& path) {
        try {
            UISystem::PopUIPanel(path);
        } catch (const base::BaseError& e) { return std::string(e.what()); }
        return std::string("no error");
    };
    // The path belongs to a registered panel, but with nothing open even that is an error.
    EXPECT_EQ(popError(kStart), "PopUIPanel() is error! uiPath=" + kStart) << "empty stack";
    UISystem::PushUIPanel(kStart);
    UISystem::PushUIPanel(kSetting);
    EXPECT_EQ(popError(""), "PopUIPanel() is error! uiPath=");
    EXPECT_EQ(popError("UI/Panel-Load"), "PopUIPanel() is error! uiPath=UI/Panel-Load");

    PanelCalls().clear();
    // A registered panel that is open below the top is no error. The call does nothing, and the
    // settings panel above it stays open.
    EXPECT_EQ(popError(kStart), "no error");
    EXPECT_TRUE(PanelCalls().empty());
    EXPECT_EQ(StackPaths(), (std::vector<std::string>{kStart, kSetting}));

    UISystem::Clear();
    // The same path that was accepted a moment ago is an error once the system has been cleared.
    EXPECT_EQ(popError(kStart), "PopUIPanel() is error! uiPath=" + kStart) << "not started";
}

TEST_F(UISystemTest, PopAllHidesEveryOpenPanelWithoutResumingAny) {
    UISystem::PushUIPanel(kStart);
    UISystem::PushUIPanel(kSetting);
    UISystem::PushUIPanel(kTop);
    PanelCalls().clear();
    UISystem::PopAll();
    // Panels close from the top down, the reverse of the order in which they opened. None of them
    // gets the Resume that follows when a single panel closes, since the page below is about to be
    // hidden as well.
    EXPECT_EQ(PanelCalls(),
        (std::vector<std::string>{"TopProbePanel.Hide", "SettingProbePanel.Hide", "StartProbePanel.Hide"}));
    for (auto& path : {kStart, kSetting, kTop}) EXPECT_EQ(StateOf(path), kHidden) << path;
    EXPECT_EQ(UISystem::GetTopUIPanel(), nullptr);
}

TEST_F(UISystemTest, ButtonsInactiveWhenThePanelWasMadeAreRoutedToo) {
    UISystem::PushUIPanel(kStart);
    auto rect = UISystem::FindPanel(kStart)->m_rectTran;
    // Nothing adds a click route after this call, so the click below can only arrive if the button
    // was wired while it was still inactive.
    rect->Owner().FindChild("Button_Hidden")->SetActive(true);
    engine.Step();
    PanelCalls().clear();
    ASSERT_TRUE(TapUI(engine, "Button_Hidden"));
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"StartProbePanel.Click:Button_Hidden"}));
}

TEST_F(UISystemTest, AHiddenPanelLetsTapsThrough) {
    UISystem::PushUIPanel(kStart);
    UISystem::PushUIPanel(kBackground);  // hides the start page
    engine.Step();
    // The hidden page's button no longer counts as visible, but its object is still in the scene,
    // which is why the next lookup can use the page's rectangle to aim the tap.
    EXPECT_EQ(eng::FindVisibleUI(engine, "Button_Record"), nullptr);
    // The background page's own button sits where the start page's settings button is.
    auto* startButton = UISystem::FindPanel(kStart)->m_rectTran->Owner().FindChild("Button_Setting");
    PanelCalls().clear();
    TapAt(engine, eng::ScreenRectOf(*startButton).Center());
    EXPECT_EQ(CallsOf("StartProbePanel.Click"), std::vector<std::string>{});
    EXPECT_EQ(CallsOf("BackgroundProbePanel.Click"),
        (std::vector<std::string>{"BackgroundProbePanel.Click:Button_ClearAll"}));
}

// The page's click handler stops the UI system while that click is still running. The panel must
// outlive the call, because the handler goes on to journal the panel's path afterwards.
TEST_F(UISystemTest, AClickThatClearsTheFrameworkFinishesOnItsOwnPanel) {
    base::GameManager::Instance();
    UISystem::PushUIPanel(kBackground);
    engine.Step();  // the game manager starts; the UI system is already running
    PanelCalls().clear();
    ASSERT_TRUE(TapUI(engine, "Button_ClearAll"));
    EXPECT_FALSE(UISystem::IsStarted());
    // Only the last entry is compared, since clearing puts the panels' own Hide and ClearData
    // entries between the click and this line.
    EXPECT_EQ(PanelCalls().back(), "BackgroundProbePanel.AfterClear:" + kBackground);
    EXPECT_TRUE(engine.EscapedErrors().empty());
}

}  // namespace
}  // namespace base_tests

namespace base_tests {
namespace {

// Changing scenes removes the panels' objects but not the static registry or stack. Opening,
// closing and clearing must then cope with panels that have nothing left to show or hide.
TEST(UISystemStale, PanelsWhoseSceneIsGoneDoNothingWhenOpenedOrClosed) {
    BaseWorld world;
    RegisterModule(WorkingPanelRows());
    base::UISystem::Init();
    base::UISystem::PushUIPanel(kStart);
    ASSERT_TRUE(world.engine.SwitchSceneNow("Empty"));  // left without clearing the framework
    world.log.Clear();
    // The result is still the registered panel, because the registry has not been cleared.
    EXPECT_TRUE(base::UISystem::PushUIPanel(kSetting));
    base::UISystem::PopUIPanel(kSetting);
    base::UISystem::Clear();
    for (auto& line : world.log.Texts()) {
        // Searching backwards from position 0 can match only at the start of the line, so the
        // result is 0 exactly when the line begins with the prefix. Such a line would mean that a
        // panel without a scene was shown or hidden.
        EXPECT_NE(line.rfind("Show:", 0), 0u) << line;
        EXPECT_NE(line.rfind("Hide:", 0), 0u) << line;
    }
    EXPECT_TRUE(world.engine.EscapedErrors().empty());
}

}  // namespace
}  // namespace base_tests
