/*
 * Follows the game manager through discovery, service start-up, pausing, clearing and exit.
 * Instance() only creates it; managers are discovered and services started in the next Step, so
 * tests add their listeners between the two. Probe managers, panels and listeners write to one
 * shared journal, which turns the order of calls into a list that can be compared.
 */
#include <gtest/gtest.h>

#include "BasicWorld.h"
#include "Probes.h"
#include "basic/GameManager.h"
#include "basic/TimeSystem.h"
#include "basic/UISystem.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

// Copies the entries written since the caller noted the journal's size. The journal must not be
// emptied in between, or mark would lie past its end; with nothing new the result is empty.
std::vector<std::string> JournalSince(size_t mark) {
    return {Journal().begin() + static_cast<std::ptrdiff_t>(mark), Journal().end()};
}

TEST(GameManager, StartUpSwitchesTheLogOffThenDiscoversInitsStartsServicesAndEnters) {
    BasicWorld world;
    RegisterStandardModule();
    GameManager& gm = GameManager::Instance();
    gm.OnEnter.Combine([] { Journal().push_back("OnEnter [" + StartedServices() + "]"); });
    gm.OnServiceStarted.Combine(
        [](const char* name) { Journal().push_back(std::string(name) + " [" + StartedServices() + "]"); });
    world.engine.Step();

    // Each line shows what was up when the start-up had started the named service; the
    // pools read their file through the text service, which starts itself for it.
    const std::string beforeUI = "[audio events prefab pools text timers]";
    // Managers get InitData while no service is up, hence the empty brackets. The UI service comes
    // last, so each panel's InitData finds the other six running.
    EXPECT_EQ(Journal(),
        (std::vector<std::string>{
            "JournalManager:new log=off",
            "SecondManager:new log=off",
            "JournalManager:InitData log=off []",
            "SecondManager:InitData log=off []",
            "AudioSystem2D [audio]",
            "EventSys<int> [audio events]",
            "PrefabSystem [audio events prefab]",
            "RecyclePoolSystem [audio events prefab pools text]",
            "TextSystem [audio events prefab pools text]",
            "TimeSystem " + beforeUI,
            "PanelA:new",
            "PanelA:InitData " + beforeUI,
            "PanelA:Hide",
            "PanelB:new",
            "PanelB:InitData " + beforeUI,
            "PanelB:Hide",
            "DialogPanel:new",
            "DialogPanel:InitData " + beforeUI,
            "DialogPanel:Hide",
            "TopPanel:new",
            "TopPanel:InitData " + beforeUI,
            "TopPanel:Hide",
            "UISystem [audio events prefab pools text timers ui]",
            "OnEnter [audio events prefab pools text timers ui]",
        }));
    // The log goes off before the managers are made, so not even discovery leaves a line.
    EXPECT_TRUE(world.log.Lines().empty());
    EXPECT_TRUE(world.engine.EscapedErrors().empty());
}

TEST(GameManager, DiscoveryAndScanReportWhatTheyMadeWhenTheLogIsKeptOn) {
    BasicWorld world;
    RegisterStandardModule();
    eng::Log::ForceEnabled(true);  // as the desktop player's --log does
    GameManager::Instance();
    world.engine.Step();
    // The forced setting is static and BasicWorld does not reset it; left on, it would defeat the
    // switch-off that the start-up test relies on.
    eng::Log::ForceEnabled(false);

    EXPECT_EQ(world.log.Texts(),
        (std::vector<std::string>{
            "通过反射获取程序集中全体继承ManagerBase类对象: Vantrel.Basic_Tovarin.Tests.JournalManager",
            "通过反射获取程序集中全体继承ManagerBase类对象: Vantrel.Basic_Tovarin.Tests.SecondManager",
            "通过反射获取程序集中全体继承ManagerBase类对象创建实例缓存个数:2",
            "通过反射获取程序集中全体继承UIPanel类对象创建实例缓存个数:4",
        }));
}

TEST(GameManager, InstanceRemovesStrayManagersAndStrayOnesRemoveThemselves) {
    BasicWorld world;
    RegisterStandardModule();
    world.engine.CreateObject("Stray-1").AddComponent<GameManager>();
    world.engine.CreateObject("Stray-2").AddComponent<GameManager>();
    // Adding the component by hand does not make it the live instance.
    EXPECT_FALSE(GameManager::IsAlive());

    GameManager& gm = GameManager::Instance();
    EXPECT_TRUE(GameManager::IsAlive());
    EXPECT_EQ(gm.Owner().Name(), "GameManager");
    EXPECT_EQ(&GameManager::Instance(), &gm);
    world.engine.Step();
    EXPECT_EQ(world.engine.Find("Stray-1"), nullptr);
    EXPECT_EQ(world.engine.Find("Stray-2"), nullptr);

    // One made later, beside the live one, goes before its first frame without starting anything.
    world.engine.CreateObject("Stray-3").AddComponent<GameManager>();
    const size_t mark = Journal().size();
    world.engine.Step();
    world.engine.Step();
    EXPECT_EQ(world.engine.Find("Stray-3"), nullptr);
    EXPECT_TRUE(JournalSince(mark).empty());
    EXPECT_EQ(world.engine.FindObjectsOfType<GameManager>(), std::vector<GameManager*>{&gm});
}

// The lookup goes by exact type: asking for the base class fails although the discovered managers
// derive from it, and so does asking for a manager that discovery did not make.
TEST(GameManager, GetManagerFindsExactlyTheDiscoveredType) {
    BasicWorld world;
    RegisterStandardModule();
    GameManager& gm = GameManager::Instance();
    world.engine.Step();

    auto manager = gm.GetManager<JournalManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(gm.GetManager<JournalManager>(), manager);
    // The unary plus turns each lambda into a plain function pointer, because the braced list
    // needs elements of one type.
    for (auto ask : {+[](GameManager& g) { g.GetManager<ManagerBase>(); },
             +[](GameManager& g) { g.GetManager<OutsideManager>(); }}) {
        try {
            ask(gm);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) { EXPECT_STREQ(e.what(), "GetManager() is error!"); }
    }
}

TEST(GameManager, ClearStopsTheServicesInOrderThenClearsTheManagersOnce) {
    BasicWorld world;
    RegisterStandardModule();
    GameManager& gm = GameManager::Instance();
    world.engine.Step();
    // The start-up frame already includes one manager update.
    EXPECT_EQ(JournalManager::updates, 1);

    const size_t mark = Journal().size();
    gm.Clear();
    // The UI service started last and also stops last: only [ui] is left while the panels drop
    // their data. The managers follow once no service is running.
    EXPECT_EQ(JournalSince(mark),
        (std::vector<std::string>{
            "PanelA:Hide",
            "PanelA:ClearData [ui]",
            "PanelB:Hide",
            "PanelB:ClearData [ui]",
            "DialogPanel:Hide",
            "DialogPanel:ClearData [ui]",
            "TopPanel:Hide",
            "TopPanel:ClearData [ui]",
            "JournalManager:ClearData []",
            "SecondManager:ClearData []",
        }));
    EXPECT_FALSE(GameManager::IsAlive());
    // Further frames neither update the cleared managers nor start anything again.
    world.engine.StepFrames(3);
    EXPECT_EQ(JournalManager::updates, 1);
    // Listeners and managers stay in place.
    EXPECT_NE(gm.GetManager<SecondManager>(), nullptr);
}

TEST(GameManager, PauseHoldsTimersAndManagerUpdatesUntilResumed) {
    BasicWorld world;
    RegisterStandardModule();
    GameManager& gm = GameManager::Instance();
    world.engine.Step();
    int fired = 0;
    // At 60 frames a second, two frames make 2/60 s, short of 2.5/60, and the third makes 3/60.
    // The half frame keeps float rounding from moving the callback to another frame.
    TimeSystem::AddCallback(
        2.5f / 60.0f, [&] { ++fired; }, false);  // due in the third frame from now

    gm.PauseGame();
    const int updates = JournalManager::updates;
    world.engine.StepFrames(10);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(JournalManager::updates, updates);

    gm.ResumeGame();
    // The ten paused frames counted for nothing: the timer still needs its full three frames,
    // while the manager updates resume at once.
    world.engine.StepFrames(2);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(JournalManager::updates, updates + 2);
    world.engine.Step();
    EXPECT_EQ(fired, 1);
}

// The first manager is valid and the second cannot be constructed. The error leaves the frame, and
// neither a service start nor OnEnter follows.
TEST(GameManager, AManagerThatBreaksTheContractStopsTheStartUp) {
    BasicWorld world;
    RegisterGameModule({
        ManagerRow<JournalManager>("Vantrel.Basic_Tovarin.Tests.JournalManager", "JournalManager"),
        eng::ClassEntry<SecondManager>("Vantrel.Basic_Tovarin.Tests.SecondManager", "SecondManager")
            .Derives<ManagerBase, eng::ReflectedObject>(),  // no constructor without parameters
    });
    bool entered = false;
    GameManager::Instance().OnEnter.Combine([&] { entered = true; });
    world.engine.Step();

    ASSERT_EQ(world.engine.EscapedErrors().size(), 1u);
    EXPECT_EQ(world.engine.EscapedErrors()[0].message,
        "Vantrel.Basic_Tovarin.Tests.SecondManager has no non-public constructor without parameters");
    EXPECT_EQ(StartedServices(), "");
    EXPECT_FALSE(entered);
}

TEST(GameManager, AManagerMadeOutsideDiscoveryIsSubscribedWhileItLives) {
    BasicWorld world;
    RegisterStandardModule();
    auto manager = eng::Activator<JournalManager>::Create();  // makes the game manager
    ASSERT_TRUE(GameManager::IsAlive());
    GameManager& gm = GameManager::Instance();
    // Constructing a manager subscribes it once to each of the three events, whoever makes it.
    EXPECT_EQ(gm.OnInit.Count(), 1u);
    EXPECT_EQ(gm.OnUpdate.Count(), 1u);
    EXPECT_EQ(gm.OnClear.Count(), 1u);
    // Being subscribed is not enough for GetManager, which knows only the managers that discovery
    // made.
    EXPECT_THROW(gm.GetManager<JournalManager>(), std::runtime_error);

    // Destroying the manager must remove its three subscriptions, or the events would go on
    // calling an object that is gone.
    manager.reset();
    EXPECT_EQ(gm.OnInit.Count() + gm.OnUpdate.Count() + gm.OnClear.Count(), 0u);
}

TEST(GameManager, ExitGameClearsAndQuits) {
    BasicWorld world;
    RegisterStandardModule();
    GameManager& gm = GameManager::Instance();
    world.engine.Step();
    // Quitting is only requested here, so the engine is still there to be asked about it.
    gm.ExitGame();
    EXPECT_FALSE(GameManager::IsAlive());
    EXPECT_FALSE(UISystem::IsInit());
    EXPECT_TRUE(world.engine.GetApplication().QuitRequested());
}

}  // namespace
}  // namespace basic_tests
