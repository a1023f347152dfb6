/*
 * Takes UISystem from its start to its clearing with four panels on the layers BOTTOM, MID and
 * TOP. Pushing a path opens its panel on a stack: a higher layer pauses the panel below, an equal
 * one replaces it, and popping the top resumes the next. The tests read the outcome from each
 * panel's canvas group, through StateOf, and from the Journal, where the probe panels note their
 * calls. Where only new calls matter, the journal's size is taken as a mark just before the step
 * under test.
 */
#include <gtest/gtest.h>

#include "BasicWorld.h"
#include "Probes.h"
#include "basic/GameManager.h"
#include "basic/GLOBAL_SYSTEM.h"
#include "basic/UISystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Platform.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/Tap.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

// kA and kB share the layer BOTTOM, kDialog lies in MID and kTop in TOP; the expectations on
// opening and closing follow from this.
const std::string kA = "Tests/UI/Panel-A", kB = "Tests/UI/Panel-B", kDialog = "Tests/UI/Panel-Dialog",
                  kTop = "Tests/UI/Panel-Top";

// "hidden", "shown" or "paused", read from the panel's canvas group.
std::string StateOf(const std::string& path) {
    auto panel = UISystem::FindPanel(path);
    // Checked before the canvas group is read, since an unregistered path has no panel to read
    // from.
    if (!panel) return "unregistered";
    const eng::CanvasGroup& g = *panel->m_canvasGroup;
    if (g.Alpha() == 0 && !g.Interactable() && !g.BlocksRaycasts()) return "hidden";
    if (g.Alpha() == 1 && g.Interactable() && g.BlocksRaycasts()) return "shown";
    // A paused panel still blocks raycasts, which is why a tap on it is swallowed instead of
    // reaching something behind it.
    if (g.Alpha() == 1 && !g.Interactable() && g.BlocksRaycasts()) return "paused";
    // Any other combination means that a change of state was only partly applied; the word matches
    // no expected state, so the comparison fails.
    return "mixed";
}

// The order is kA, kB, kDialog, kTop, and the expected lists below depend on it.
std::vector<std::string> States() { return {StateOf(kA), StateOf(kB), StateOf(kDialog), StateOf(kTop)}; }

// Gives direct children only, in sibling order, so comparisons check the order as well as the
// names.
std::vector<std::string> ChildNames(const eng::SceneObject& o) {
    std::vector<std::string> out;
    for (auto* c : o.Children()) out.push_back(c->Name());
    return out;
}

class UISystemTest : public ::testing::Test {
protected:
    // Only registers the panels. UISystem is not started here, so each test chooses whether Init
    // or a first push does it.
    UISystemTest() { RegisterStandardModule(); }
    BasicWorld world;
};

TEST_F(UISystemTest, InitBuildsTheRootWithItsOwnCameraAndHidesEveryBasicPanel) {
    UISystem::Init();
    eng::SceneObject* root = world.engine.Find("UIRoot");
    ASSERT_NE(root, nullptr);
    // The root's make-up is the engine's (tests/engine/ui/UIRootTest.cpp); its camera is Basic's.
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"EventSystem", "BOTTOM", "MID", "TOP", "UICamera"}));

    const eng::Camera* camera = UISystem::Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(&camera->Owner(), root->FindChild("UICamera"));
    EXPECT_EQ(camera->clearFlags, eng::CameraClearFlags::SolidColor);
    // The UI camera draws the UI layer and nothing else.
    EXPECT_EQ(camera->cullingMask, eng::Layers::Mask({"UI"}));
    EXPECT_EQ(camera->depth, 10);
    EXPECT_NE(camera->Owner().GetComponent<eng::AudioListener>(), nullptr);
    const eng::Canvas& canvas = *UISystem::Root();
    EXPECT_EQ(canvas.renderMode, eng::CanvasRenderMode::ScreenSpaceCamera);
    // The canvas must be bound to this very camera, as it is drawn in camera space.
    EXPECT_EQ(canvas.worldCamera.TryGet(), camera);

    // Each layer covers the canvas; each panel is the last child of its layer.
    for (const char* layer : {"BOTTOM", "MID", "TOP"})
        EXPECT_EQ(eng::ScreenRectOf(*root->FindChild(layer)), (eng::Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(ChildNames(*root->FindChild("BOTTOM")), (std::vector<std::string>{"Panel-A", "Panel-B"}));
    EXPECT_EQ(ChildNames(*root->FindChild("MID")), (std::vector<std::string>{"Panel-Dialog"}));
    EXPECT_EQ(ChildNames(*root->FindChild("TOP")), (std::vector<std::string>{"Panel-Top"}));

    // The class bound with another framework's attribute is not seen.
    EXPECT_EQ(UISystem::PanelCount(), 4u);
    EXPECT_EQ(States(), (std::vector<std::string>(4, "hidden")));
    for (auto& line : Journal()) EXPECT_EQ(line.find("ForeignPanel"), std::string::npos) << line;
    EXPECT_EQ(UISystem::GetTopUIPanel(), nullptr);
}

TEST(UISystemScale, TheCanvasMatchesTheScreenHeightAgainstA1080HighReference) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is the height divided by 1080, whatever the width: 720 gives about 0.667 and 1536
    // about 1.422, while 2400 and 1920 wide screens of height 1080 both give 1.
    for (Case c : {Case{2400, 1080, 1.0f}, Case{1600, 720, 720.0f / 1080.0f}, Case{1920, 1080, 1.0f},
             Case{2048, 1536, 1536.0f / 1080.0f}}) {
        BasicWorld world(c.width, c.height);
        RegisterStandardModule();
        UISystem::Init();
        EXPECT_FLOAT_EQ(UISystem::Root()->ScaleFactor(), c.scale) << c.width << "x" << c.height;
        // The services are static and outlive the world of this round, so they are cleared before
        // the next round starts them for another screen size.
        BasicWorld::ClearServices();
    }
}

TEST_F(UISystemTest, APushBeforeTheGameManagerStartedBuildsEverythingOnce) {
    UISystem::PushUIPanel(kA);
    EXPECT_TRUE(UISystem::IsInit());
    EXPECT_EQ(StateOf(kA), "shown");
    // The push alone must also have brought the game manager to life.
    ASSERT_TRUE(GameManager::IsAlive());

    world.engine.StepFrames(2);  // the game manager's start-up finds the UI started
    // A second build during the game manager's start would show here as another "PanelA:new", and
    // below as another root.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "PanelA:new"), 1);
    int roots = 0;
    for (auto* r : world.engine.Roots()) roots += r->Name() == "UIRoot";
    EXPECT_EQ(roots, 1);
    EXPECT_EQ(StateOf(kA), "shown");
}

TEST_F(UISystemTest, OpeningFollowsTheLayerRules) {
    UISystem::PushUIPanel(kA);
    UISystem::PushUIPanel(kDialog);
    EXPECT_EQ(States(), (std::vector<std::string>{"paused", "hidden", "shown", "hidden"}));
    UISystem::PushUIPanel(kTop);
    // Three panels are stacked now, and only the topmost takes input; the two under it stay
    // visible but paused.
    EXPECT_EQ(States(), (std::vector<std::string>{"paused", "hidden", "paused", "shown"}));

    // The open panel of a lower layer: what lies above it closes, and it shows again.
    UISystem::PushUIPanel(kDialog);
    EXPECT_EQ(States(), (std::vector<std::string>{"paused", "hidden", "shown", "hidden"}));
    UISystem::PushUIPanel(kA);
    EXPECT_EQ(States(), (std::vector<std::string>{"shown", "hidden", "hidden", "hidden"}));

    // An equal layer replaces; nothing is stacked twice.
    UISystem::PushUIPanel(kDialog);
    // The stack holds kA and kDialog. kB belongs to BOTTOM, so kDialog above it closes first and
    // then kA, of the same layer, is replaced, which leaves kB alone.
    UISystem::PushUIPanel(kB);
    EXPECT_EQ(States(), (std::vector<std::string>{"hidden", "shown", "hidden", "hidden"}));
    UISystem::PushUIPanel(kB);
    // One pop empties the stack, which shows that the second push of kB did not add it again.
    UISystem::PopUIPanel(kB);
    EXPECT_EQ(UISystem::GetTopUIPanel(), nullptr);

    // Unbound and empty paths change nothing.
    UISystem::PushUIPanel(kA);
    const size_t mark = Journal().size();
    UISystem::PushUIPanel(GLOBAL_SYSTEM::PATH_PANEL_LOAD);
    UISystem::PushUIPanel("");
    EXPECT_EQ(Journal().size(), mark);
    EXPECT_EQ(UISystem::GetTopUIPanel(), UISystem::FindPanel(kA));
}

TEST_F(UISystemTest, ClosingTheTopResumesTheOneBelowAndMisuseIsAnError) {
    // Returns the text of the error, or "no error", so that the exact message can be compared.
    auto popError = [](const std::string& path) {
        try {
            UISystem::PopUIPanel(path);
        } catch (const std::runtime_error& e) { return std::string(e.what()); }
        return std::string("no error");
    };
    // A registered path is an error too while nothing is open.
    EXPECT_EQ(popError(kA), "PopUIPanel() is error! uiPath=Tests/UI/Panel-A");

    UISystem::PushUIPanel(kA);
    UISystem::PushUIPanel(kDialog);
    EXPECT_EQ(popError(GLOBAL_SYSTEM::PATH_PANEL_LOAD), "PopUIPanel() is error! uiPath=ORI-Tovarin/UI/Panel-Load");
    EXPECT_EQ(popError(""), "PopUIPanel() is error! uiPath=");

    // Unlike the unbound paths above, a registered panel below the top is ignored without an
    // error; a throw here would fail the test.
    UISystem::PopUIPanel(kA);  // not on top: nothing
    EXPECT_EQ(States(), (std::vector<std::string>{"paused", "hidden", "shown", "hidden"}));
    const size_t mark = Journal().size();
    UISystem::PopUIPanel(kDialog);
    EXPECT_EQ(States(), (std::vector<std::string>{"shown", "hidden", "hidden", "hidden"}));
    // The closing panel hides before the one below resumes.
    EXPECT_EQ(std::vector<std::string>(Journal().begin() + static_cast<std::ptrdiff_t>(mark), Journal().end()),
        (std::vector<std::string>{"DialogPanel:Hide", "PanelA:Resume"}));
}

TEST_F(UISystemTest, TapsReachTheOpenPanelByButtonNameAndAPausedPanelSwallowsThem) {
    UISystem::PushUIPanel(kA);
    world.engine.Step();
    ASSERT_TRUE(TapUI(world.engine, "Button-Go"));
    EXPECT_EQ(Journal().back(), "PanelA:Click:Button-Go");

    // A button that was inactive in the template is routed too.
    world.engine.Find("Panel-A")->FindDescendant("Row/Button-Later")->SetActive(true);
    // This button sits one level down, under Row, so routing must reach deeper than the panel's
    // direct children.
    ASSERT_TRUE(TapUI(world.engine, "Button-Later"));
    EXPECT_EQ(Journal().back(), "PanelA:Click:Button-Later");

    UISystem::PushUIPanel(kDialog);
    // Taken after the push, so that the calls made by opening the dialog are not counted.
    const size_t mark = Journal().size();
    ASSERT_TRUE(TapUI(world.engine, "Panel-A/Button-Go"));
    // The tap itself succeeds, but the paused panel is not interactable and its click handler is
    // not called.
    EXPECT_EQ(Journal().size(), mark);

    ASSERT_TRUE(TapUI(world.engine, "Button-Close"));
    EXPECT_EQ(Journal().back(), "DialogPanel:Click:Button-Close");
    UISystem::PopUIPanel(kDialog);
    ASSERT_TRUE(TapUI(world.engine, "Panel-A/Button-Go"));
    EXPECT_EQ(Journal().back(), "PanelA:Click:Button-Go");
}

TEST_F(UISystemTest, APanelWhoseClickClearsTheFrameworkLivesUntilItsHandlerReturns) {
    UISystem::PushUIPanel(kA);
    world.engine.Step();
    PanelA::clickClearsTheFramework = true;
    // The handler clears the framework while it is still running on the panel, so the panel must
    // be kept alive by more than the registry, which is empty by the time the tap returns.
    ASSERT_TRUE(TapUI(world.engine, "Button-Go"));
    PanelA::clickClearsTheFramework = false;
    EXPECT_FALSE(UISystem::IsInit());
    EXPECT_EQ(UISystem::PanelCount(), 0u);
    EXPECT_EQ(Journal().back(), "PanelA:after the clear:" + kA) << "the panel was still whole after the clear";
}

TEST_F(UISystemTest, ClearForgetsThePanelsOnceAndTheirButtonsNoLongerReachThem) {
    UISystem::PushUIPanel(kA);
    // Fetched before the clear. The scene objects stay after it, so the pointer can still be used
    // for the click below.
    eng::Button* go = world.engine.Find("Panel-A")->FindChild("Button-Go")->GetComponent<eng::Button>();
    UISystem::Clear();
    EXPECT_FALSE(UISystem::IsInit());
    EXPECT_EQ(UISystem::PanelCount(), 0u);
    EXPECT_NE(world.engine.Find("UIRoot"), nullptr);  // the scene change removes it

    const size_t mark = Journal().size();
    // A second clear must not call the panels again; the mark was taken after the first, whose own
    // calls do not count.
    UISystem::Clear();
    // Clicks the button directly, without a tap, so only the link from button to panel is tested.
    go->Click();
    EXPECT_EQ(Journal().size(), mark);
}

TEST_F(UISystemTest, OpenAudioListenerSwitchesTheUICamerasListener) {
    UISystem::Init();
    auto* listener = UISystem::Camera()->Owner().GetComponent<eng::AudioListener>();
    // Only the enabled flag changes; the component stays on the camera, so the pointer fetched
    // above serves both checks.
    UISystem::OpenAudioListener(false);
    EXPECT_FALSE(listener->Enabled());
    UISystem::OpenAudioListener(true);
    EXPECT_TRUE(listener->Enabled());
}

}  // namespace
}  // namespace basic_tests
