// Scene switches at once and behind the loading panel.
#include <gtest/gtest.h>

#include "BaseWorld.h"
#include "ProbePanels.h"
#include "base/GameManager.h"
#include "base/GlobalSystem.h"
#include "base/SceneSystem.h"
#include "base/UISystem.h"

namespace base_tests {
namespace {

using base::SceneSystem;

// Drives scene switches on both routes: LoadScene, which hands over at once, and
// LoadSceneWithShowLoadUI, which waits on a timer first. Two views are compared throughout: the
// names SceneSystem keeps, which change within the call or timer callback, and the engine's active
// scene, which follows on a later frame. The delayed route depends on the running game manager, so
// clearing that also drops a waiting switch.
class SceneSystemTest : public ::testing::Test {
protected:
    // The panel rows must be registered before the game manager starts, and the single step is
    // what starts it.
    void SetUp() override {
        RegisterModule(WorkingPanelRows());
        base::GameManager::Instance();
        engine.Step();
    }
    BaseWorld world;
    // Bound to a member of world, so it must stay declared after it: members are initialised in
    // order of declaration.
    TestEngine& engine = world.engine;
};

TEST_F(SceneSystemTest, LoadSceneNamesTheSceneAndCallsBackBeforeTheSwitch) {
    bool finished = false;
    SceneSystem::LoadScene("Empty", [&] {
        finished = true;
        EXPECT_NE(engine.ActiveSceneName(), "Empty") << "the engine switches on the next frame";
    });
    EXPECT_TRUE(finished);
    EXPECT_EQ(SceneSystem::CurSceneName(), "Empty");
    // The direct route leaves no pending name behind. The delayed route does, as the next test
    // checks.
    EXPECT_EQ(SceneSystem::NextSceneName(), std::nullopt);
    EXPECT_EQ(engine.RunningTaskCount(), 1u) << "the clean-up runs";
    engine.Step();
    EXPECT_EQ(SceneSystem::GetCurScene().Name(), "Empty");
    EXPECT_TRUE(engine.Find("Ground"));
}

TEST_F(SceneSystemTest, TheLoadingPathSwitchesAfterOneAndAHalfSecondsOfGameTime) {
    base::GameManager::Instance().Clear();  // callers clear the framework before they leave a scene
    SceneSystem::LoadScene("Hub");
    engine.StepFrames(2);  // the hub scene's entry starts a new game manager
    ASSERT_EQ(SceneSystem::CurSceneName(), "Hub");

    size_t tasks = engine.RunningTaskCount();
    bool finished = false;
    engine.SetTimeScale(0.5f);  // game time runs at half speed: three real seconds
    SceneSystem::LoadSceneWithShowLoadUI("Empty", [&] { finished = true; });
    EXPECT_EQ(base::UISystem::GetTopUIPanel()->m_uiPrefabPath, kStart) << "no panel is bound to the loading path";
    EXPECT_EQ(SceneSystem::CurSceneName(), "Hub");
    EXPECT_EQ(SceneSystem::NextSceneName(), "Empty");

    // At half speed 1.5 s of game time takes 3.0 real seconds. The checks at 2.9 and 3.1 enclose
    // that moment.
    engine.StepSeconds(2.9);
    EXPECT_FALSE(finished);
    EXPECT_EQ(engine.ActiveSceneName(), "Hub");
    engine.StepSeconds(0.2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(SceneSystem::CurSceneName(), "Empty");
    EXPECT_EQ(SceneSystem::NextSceneName(), "Empty");
    EXPECT_EQ(engine.RunningTaskCount(), tasks) << "no clean-up on this path";
    engine.Step();
    EXPECT_EQ(engine.ActiveSceneName(), "Empty");
}

TEST_F(SceneSystemTest, TwoLoadingSwitchesEachGoToTheirOwnScene) {
    std::vector<std::string> finished;
    SceneSystem::LoadSceneWithShowLoadUI("Hub", [&] { finished.push_back("Hub"); });
    // The pending name is one shared value, so this call overwrites "Hub". Each timer still
    // carries its own target scene.
    SceneSystem::LoadSceneWithShowLoadUI("Empty", [&] { finished.push_back("Empty"); });
    EXPECT_EQ(SceneSystem::NextSceneName(), "Empty");

    // Both run out in the same step, the later call first.
    for (int frame = 0; finished.empty() && frame < 200; ++frame) engine.Step();
    ASSERT_EQ(finished, (std::vector<std::string>{"Empty", "Hub"}));
    EXPECT_EQ(SceneSystem::CurSceneName(), "Empty") << "the name pending when the last callback ran";
    EXPECT_EQ(SceneSystem::NextSceneName(), "Hub");
    // The engine makes one switch per step, in the order the callbacks asked for them: Empty
    // first, then Hub.
    engine.Step();
    EXPECT_EQ(engine.ActiveSceneName(), "Empty");
    engine.Step();
    EXPECT_EQ(engine.ActiveSceneName(), "Hub");
}

TEST_F(SceneSystemTest, ClearingTheTimersCancelsAPendingSwitch) {
    bool finished = false;
    SceneSystem::LoadSceneWithShowLoadUI("Empty", [&] { finished = true; });
    base::GameManager::Instance().Clear();
    // Two seconds is past the 1.5 s delay, so a timer that had survived the clearing would have
    // fired by now.
    engine.StepSeconds(2);
    EXPECT_FALSE(finished);
    EXPECT_NE(engine.ActiveSceneName(), "Empty");
}

}  // namespace
}  // namespace base_tests
