// The game manager: the singleton, its start-up and tear-down orders, pause, the
// registered managers, and the hub scene's entry.
#include <gtest/gtest.h>

#include "BaseWorld.h"
#include "ProbePanels.h"
#include "base/AudioSystem2D.h"
#include "base/GameManager.h"
#include "base/GameStart.h"
#include "base/ManagerBase.h"
#include "base/MessageSystem.h"
#include "base/PrefabSystem.h"
#include "base/TimeSystem.h"
#include "base/UISystem.h"
#include "engine/core/Platform.h"
#include "tests/support/ErrorOf.h"

namespace base_tests {
namespace {

using base::GameManager;

// The log that panels, managers and listeners write to, so that one list shows their order
// relative to each other. It is static and outlives a test, which is why SetUp empties it.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Writes the running services as one comparable line, such as "ui=1 time=1 prefab=1 message=1
// audio=1 paused=0". The paused part appears only while a singleton exists, so a line without it
// also shows that there is none.
std::string ServiceStates() {
    auto flag = [](bool on) { return on ? "1" : "0"; };
    std::string s = std::string("ui=") + flag(base::UISystem::IsStarted()) +
        " time=" + flag(base::TimeSystem::IsStarted()) + " prefab=" + flag(base::PrefabSystem::IsStarted()) +
        " message=" + flag(base::MessageSystem::IsStarted()) + " audio=" + flag(base::AudioSystem2D::IsStarted());
    if (auto* gm = GameManager::TryInstance()) s += std::string(" paused=") + flag(gm->IsPaused());
    return s;
}

// A panel that notes which services run while the UI system sets it up and clears it.
class ServiceProbePanel : public ProbePanel {
    // Lets the engine's activator reach the protected constructor taken over from ProbePanel.
    template <class> friend struct eng::Activator;

protected:
    using ProbePanel::ProbePanel;
    // Writes to Events() instead of calling Record, so panel steps land in the same list as the
    // manager and listener steps.
    void InitData() override { Events().push_back("panel.InitData " + ServiceStates()); }
    void ClearData() override { Events().push_back("panel.ClearData " + ServiceStates()); }
};

// A manager that logs its start and end and counts its frames. Constructing one registers it with
// the game manager through the base class and destroying it takes it out again, so the tests make
// the singleton first and declare managers as locals.
class CountingManager : public base::ManagerBase {
public:
    explicit CountingManager(std::string name) : name(std::move(name)) {}
    void InitData() override { Events().push_back(name + ".InitData"); }
    void UpdateData() override { ++updates; }
    void ClearData() override { Events().push_back(name + ".ClearData " + ServiceStates()); }
    std::string name;
    int updates = 0;
};
// Adds nothing but a distinct type, so that a lookup by kind can tell a derived manager from a
// plain one.
class SpecialManager : public CountingManager {
public:
    using CountingManager::CountingManager;
};

class GameManagerTest : public ::testing::Test {
protected:
    // Runs after the world has registered its empty module, and puts one with a single panel in
    // its place. The engine has not stepped yet, so the start-up will find this panel.
    void SetUp() override {
        Events().clear();
        RegisterModule({PanelRow<ServiceProbePanel>("ServiceProbePanel", Layer::BOTTOM, "Tests/UI/Panel_Plain")});
    }
    // Must stay declared before the engine reference, which is bound to a member of it.
    BaseWorld world;
    TestEngine& engine = world.engine;
};

TEST_F(GameManagerTest, InstanceMakesOneGameManagerObjectUntilItIsDestroyed) {
    GameManager& first = GameManager::Instance();
    EXPECT_EQ(&GameManager::Instance(), &first);
    EXPECT_EQ(first.Owner().Name(), "GameManager");
    EXPECT_EQ(engine.FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_EQ(engine.Find("GameManager"), &first.Owner());

    // The scene switch destroys the singleton's object. The next Instance() call therefore has to
    // build a new one, with a fresh and empty manager list, instead of handing back the old
    // address.
    ASSERT_TRUE(engine.SwitchSceneNow("Empty"));
    EXPECT_EQ(GameManager::TryInstance(), nullptr) << "a destroyed singleton counts as absent";
    GameManager& second = GameManager::Instance();
    EXPECT_EQ(engine.FindObjectsOfType<GameManager>().size(), 1u);
    EXPECT_TRUE(second.Owner().IsAlive());
    EXPECT_TRUE(second.Managers() && second.Managers()->empty());
}

TEST_F(GameManagerTest, AGameManagerMadeAnyOtherWayRemovesItselfAndStartsNothing) {
    // The round without a singleton has to come first, because the one made in the second round
    // stays for the rest of the test.
    for (bool withSingleton : {false, true}) {
        if (withSingleton) GameManager::Instance();
        auto& stray = engine.CreateObject("Stray");
        // Held as a reference that turns false once the object is destroyed. The plain reference
        // above would dangle after the step.
        auto strayRef = stray.SelfRef();
        stray.AddComponent<GameManager>();
        if (!withSingleton) {
            engine.Step();
            EXPECT_FALSE(strayRef) << "no singleton stored";
            // The line has no paused part, so the stray did not become the singleton either.
            EXPECT_EQ(ServiceStates(), "ui=0 time=0 prefab=0 message=0 audio=0");
        } else {
            engine.Step();
            EXPECT_FALSE(strayRef) << "another singleton stored";
            EXPECT_TRUE(GameManager::TryInstance());
            EXPECT_EQ(engine.FindObjectsOfType<GameManager>().size(), 1u);
        }
    }
}

TEST_F(GameManagerTest, StartsTheServicesInOrderThenRunsTheFirstActionThenOnInit) {
    GameManager& gm = GameManager::Instance();
    CountingManager early("early");
    // Pausing before the first frame makes a change visible: the panel is set up with paused=1,
    // while the first action sees paused=0, so the start-up lifts the pause between the two.
    gm.PauseGame(true);
    gm.onFirst += [] { Events().push_back("onFirst " + ServiceStates()); };
    gm.onInit += [] { Events().push_back("onInit"); };
    EXPECT_TRUE(Events().empty()) << "nothing starts before the first frame";

    engine.Step();
    // The panel sees ui=0 because the UI system counts as started only after its panels are set
    // up. By the time of the first action all five services run, and managers get InitData after
    // that action but before onInit.
    EXPECT_EQ(Events(),
        (std::vector<std::string>{
            "panel.InitData ui=0 time=0 prefab=0 message=0 audio=0 paused=1",
            "onFirst ui=1 time=1 prefab=1 message=1 audio=1 paused=0",
            "early.InitData",
            "onInit",
        }));
    EXPECT_EQ(gm.onFirst.Count(), 1u) << "the first action stays set";

    // A manager made after the start-up never gets InitData, but is stepped from the next frame.
    CountingManager late("late");
    // Compared as a difference, so the test does not depend on whether the start-up frame already
    // stepped the early manager.
    int earlyBefore = early.updates;
    engine.Step();
    EXPECT_EQ(late.updates, 1);
    EXPECT_EQ(early.updates, earlyBefore + 1);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "late.InitData"), 0);
}

TEST_F(GameManagerTest, ClearTearsDownInOrderThenRaisesOnClearAndDropsEverything) {
    GameManager& gm = GameManager::Instance();
    CountingManager manager("manager");
    // Gives the event a listener, so that finding it empty after Clear() means something. The
    // manager does the same for onUpdate.
    gm.onFirst += [] {};
    gm.onClear += [] { Events().push_back("onClear " + ServiceStates()); };
    engine.Step();
    Events().clear();
    int updates = manager.updates;

    // Panels are cleared while every service still runs and the game is not paused. Managers come
    // after the services have stopped and the pause is set, so a ClearData reached this way cannot
    // count on a running service.
    gm.Clear();
    EXPECT_EQ(Events(),
        (std::vector<std::string>{
            "panel.ClearData ui=1 time=1 prefab=1 message=1 audio=1 paused=0",
            "manager.ClearData ui=0 time=0 prefab=0 message=0 audio=0 paused=1",
            "onClear ui=0 time=0 prefab=0 message=0 audio=0 paused=1",
        }));
    EXPECT_TRUE(gm.IsPaused());
    EXPECT_TRUE(gm.onFirst.Empty() && gm.onInit.Empty() && gm.onUpdate.Empty() && gm.onClear.Empty());
    // The list is gone, not merely empty as it is after Instance(). This is why adding, removing
    // and looking up a manager all raise errors below.
    EXPECT_FALSE(gm.Managers());

    // Cleared stays cleared: nothing is stepped, a second clear finds nothing to do.
    engine.StepFrames(2);
    EXPECT_EQ(manager.updates, updates);
    Events().clear();
    // The onClear listener was dropped by the first call, so a repeated Clear() has nobody left to
    // tell.
    gm.Clear();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(ErrorOf([&] { gm.AddManagerBase(&manager); }), "AddManagerBase() is error!");
    EXPECT_EQ(ErrorOf([&] { gm.RemoveManager(&manager); }), "RemoveManager() is error!");
    EXPECT_EQ(ErrorOf([&] { gm.GetManagerBase<CountingManager>(); }), "GetManagerBase() is error!");
}

TEST_F(GameManagerTest, WhilePausedNoTimerAdvancesAndNoManagerIsStepped) {
    GameManager& gm = GameManager::Instance();
    CountingManager manager("manager");
    engine.Step();
    // At 1/60 s a frame, the 0.05 s timer needs three counted frames. The ten paused frames add up
    // to about 0.17 s and would have fired it had they counted.
    int fired = 0;
    base::TimeSystem::AddTimeCallback(
        0.05f, [&] { ++fired; }, true, true);
    int updates = manager.updates;

    gm.PauseGame(true);
    engine.StepFrames(10);
    EXPECT_EQ(manager.updates, updates);
    EXPECT_EQ(fired, 0);

    gm.PauseGame(false);
    // Two frames give about 0.033 s, still short of 0.05 s. The third one below reaches it.
    engine.StepFrames(2);
    EXPECT_EQ(manager.updates, updates + 2);
    EXPECT_EQ(fired, 0) << "the countdown resumes where it stood";
    engine.Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(GameManagerTest, ManagersRegisterOnceAndAreFoundAndRemovedByIdentity) {
    GameManager& gm = GameManager::Instance();
    CountingManager plain("plain");
    SpecialManager special("special");
    CountingManager other("other");
    ASSERT_TRUE(gm.Managers());
    // The list holds plain pointers in the order of construction. The managers stay owned by this
    // function.
    EXPECT_EQ(*gm.Managers(), (std::vector<base::ManagerBase*>{&plain, &special, &other}));

    EXPECT_EQ(ErrorOf([&] { gm.AddManagerBase(&plain); }), "AddManagerBase() is error!");
    // A null pointer is refused with the same text as a duplicate, and neither attempt changes the
    // list or the number of update listeners.
    EXPECT_EQ(ErrorOf([&] { gm.AddManagerBase(nullptr); }), "AddManagerBase() is error!");
    EXPECT_EQ(*gm.Managers(), (std::vector<base::ManagerBase*>{&plain, &special, &other}));
    EXPECT_EQ(gm.onUpdate.Count(), 3u);

    EXPECT_EQ(&gm.GetManagerBase<CountingManager>(), &plain) << "the first of the kind or a derived kind";
    EXPECT_EQ(&gm.GetManagerBase<SpecialManager>(), &special);
    // Asking for the base kind matches any registered manager, so it finds one instead of raising
    // an error.
    EXPECT_EQ(ErrorOf([&] { gm.GetManagerBase<base::ManagerBase>(); }), "no error");

    engine.Step();
    Events().clear();
    // Removal runs the manager's ClearData at once, here with the services still up, in contrast
    // to a manager that is cleared as part of Clear().
    gm.RemoveManager(&special);
    EXPECT_EQ(
        Events(), (std::vector<std::string>{"special.ClearData ui=1 time=1 prefab=1 message=1 audio=1 paused=0"}));
    EXPECT_EQ(*gm.Managers(), (std::vector<base::ManagerBase*>{&plain, &other}));
    EXPECT_EQ(ErrorOf([&] { gm.RemoveManager(&special); }), "RemoveManager() is error!");
    EXPECT_EQ(ErrorOf([&] { gm.GetManagerBase<SpecialManager>(); }), "GetManagerBase() is error!");

    int specialUpdates = special.updates;
    engine.Step();
    EXPECT_EQ(special.updates, specialUpdates);
    Events().clear();
    gm.Clear();
    // A manager that was removed has had its ClearData already and must not get a second one from
    // Clear().
    EXPECT_EQ(std::count_if(Events().begin(), Events().end(), [](auto& e) { return e.rfind("special", 0) == 0; }), 0);
}

// The list keeps plain pointers, so a manager that stayed in it past its own lifetime would be
// called through a dangling pointer on the next frame. This one goes away before the first frame,
// so it must get neither InitData nor ClearData.
TEST_F(GameManagerTest, AManagerThatGoesAwayLeavesNoListenerBehind) {
    GameManager& gm = GameManager::Instance();
    CountingManager stays("stays");
    { CountingManager gone("gone"); }
    EXPECT_EQ(*gm.Managers(), (std::vector<base::ManagerBase*>{&stays}));
    engine.StepFrames(2);
    gm.Clear();
    EXPECT_EQ(std::count_if(Events().begin(), Events().end(), [](auto& e) { return e.rfind("gone", 0) == 0; }), 0);
}

TEST_F(GameManagerTest, AStartUpStepThatFailsSkipsTheRestOfTheSequence) {
    // Takes the place of the module from SetUp, so the failing panel is the only one the start-up
    // meets.
    RegisterModule({PanelRow<TopProbePanel>("NoRectPanel", Layer::TOP, "Tests/UI/Panel_NoRect")});
    GameManager& gm = GameManager::Instance();
    bool first = false, init = false;
    gm.onFirst += [&] { first = true; };
    gm.onInit += [&] { init = true; };
    engine.Step();
    // The error leaves the component's frame step and is collected by the test engine, so Step()
    // itself returns normally.
    ASSERT_EQ(engine.EscapedErrors().size(), 1u);
    EXPECT_EQ(engine.EscapedErrors()[0].message, "uiRect is NULL");
    // The UI system comes first in the start-up, so its failure leaves all five services off, and
    // neither the first action nor onInit is raised.
    EXPECT_EQ(ServiceStates(), "ui=0 time=0 prefab=0 message=0 audio=0 paused=0");
    EXPECT_FALSE(first);
    EXPECT_FALSE(init);
}

TEST_F(GameManagerTest, ExitGameClearsAndQuits) {
    GameManager& gm = GameManager::Instance();
    engine.Step();
    gm.ExitGame();
    EXPECT_TRUE(world.log.Contains("ExitGame"));
    // The same end state as after Clear(): services off and pause set.
    EXPECT_EQ(ServiceStates(), "ui=0 time=0 prefab=0 message=0 audio=0 paused=1");
    EXPECT_TRUE(engine.GetApplication().QuitRequested());
}

TEST(GameStartTest, TheHubSceneTurnsToPortraitAndOpensTheStartPanel) {
    // The world makes no UI camera here because the hub scene brings its own, which the last check
    // finds again as the UI root's world camera.
    BaseWorld world(1080, 1920, /*withUICamera=*/false);
    RegisterModule(WorkingPanelRows());
    // Starts from landscape, so the portrait check below proves a change.
    world.engine.GetScreen().SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    ASSERT_TRUE(world.engine.SwitchSceneNow("Hub"));
    EXPECT_EQ(world.engine.GetScreen().Orientation(), eng::ScreenOrientation::Portrait);
    ASSERT_TRUE(GameManager::TryInstance());
    // Entering the scene only registers the first action. The panel opens in the next step, once
    // the services it needs are running.
    EXPECT_EQ(GameManager::TryInstance()->onFirst.Count(), 1u);

    world.engine.Step();
    EXPECT_EQ(world.engine.Find("Entry"), nullptr) << "the entry removes itself";
    ASSERT_TRUE(base::UISystem::GetTopUIPanel());
    EXPECT_EQ(base::UISystem::GetTopUIPanel()->m_uiPrefabPath, kStart);
    EXPECT_TRUE(world.log.Contains("Show:StartProbePanel"));
    EXPECT_EQ(base::UISystem::Root()->worldCamera.TryGet(), world.engine.Find("UICamera")->GetComponent<eng::Camera>());
}

TEST(GameStartTest, AnExistingFirstActionIsKept) {
    BaseWorld world;
    RegisterModule(WorkingPanelRows());
    GameManager& gm = GameManager::Instance();
    int ran = 0;
    // Set before the entry component exists. GameStart leaves an action that is already there
    // alone, so the count stays at 1 and no start panel opens, yet the entry still removes itself.
    gm.onFirst += [&] { ++ran; };
    auto& entry = world.engine.CreateObject("Entry");
    entry.AddComponent<base::GameStart>();
    EXPECT_EQ(gm.onFirst.Count(), 1u);
    world.engine.Step();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(base::UISystem::GetTopUIPanel(), nullptr);
    EXPECT_EQ(world.engine.Find("Entry"), nullptr);
}

}  // namespace
}  // namespace base_tests
