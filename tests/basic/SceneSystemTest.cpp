/*
 * Switches scenes directly and through the loading scene, and checks the progress numbers shown
 * meanwhile. A background load goes to the loading scene, asks LoadingProgressCounter for one
 * value a frame, sends it as a LOADING_PROGRESS event, and lets the target in once the counter has
 * no more to give. The counter is also tested alone with made-up progress, and the packaged
 * loading scene is tested as a listener. SceneSystem's own names run ahead of the engine, which
 * changes scene on a later step.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BasicWorld.h"
#include "Probes.h"
#include "basic/EventSys.h"
#include "basic/GLOBAL_SYSTEM.h"
#include "basic/GameManager.h"
#include "basic/LoadingProgressCounter.h"
#include "basic/LoadingProgressView.h"
#include "basic/SceneSystem.h"
#include "engine/ui/Widgets.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

class SceneSystemTest : public ::testing::Test {
protected:
    SceneSystemTest() {
        RegisterStandardModule();
        // The start scene comes first because the game manager lives in the current scene and goes
        // away with it.
        world.engine.SwitchSceneNow("Tests-Start");
        GameManager::Instance();
        world.engine.Step();
        // The frame is stored with the value, so a test can check the pace of the reports as well
        // as their numbers.
        EventSys<int>::AddEvent(CEventType::LOADING_PROGRESS, [this](int v) {
            reports.push_back({v, world.engine.FrameCount()});
        });
    }
    BasicWorld world;
    struct Report {
        int value;
        long long frame;
    };
    std::vector<Report> reports;
};

TEST_F(SceneSystemTest, LoadSceneCallsFinishedAtOnceAndSwitchesOnTheNextFrame) {
    bool finished = false;
    SceneSystem::LoadScene("Tests-Target", [&] { finished = true; });
    EXPECT_TRUE(finished);
    // The system's name changes with the request, while the engine's current scene is still
    // Tests-Start until the next step.
    EXPECT_EQ(SceneSystem::CurSceneName(), "Tests-Target");
    EXPECT_EQ(SceneSystem::NextSceneName(), std::nullopt);
    const eng::Scene before = SceneSystem::GetCurScene();
    EXPECT_EQ(before.Name(), "Tests-Start");
    world.engine.Step();
    EXPECT_EQ(SceneSystem::GetCurScene().Name(), "Tests-Target");
    EXPECT_TRUE(SceneSystem::GetCurScene().IsLoaded());
    EXPECT_FALSE(before.IsLoaded()) << "a handle names the scene it was taken of";
    EXPECT_NE(world.engine.Find("TargetMarker"), nullptr);
}

TEST_F(SceneSystemTest, ABackgroundLoadGoesThroughTheLoadingSceneAndCountsUpOneAFrame) {
    int finishedAt = -1;
    // The number of reports so far is stored, which shows where in the count the callback came.
    SceneSystem::LoadSceneAsyncOnLoad("Tests-Target", [&] { finishedAt = static_cast<int>(reports.size()); });
    EXPECT_EQ(SceneSystem::CurSceneName(), GLOBAL_SYSTEM::PATH_SCENE_LOAD);
    EXPECT_EQ(SceneSystem::NextSceneName(), "Tests-Target");
    const long long start = world.engine.FrameCount();

    world.engine.Step();
    EXPECT_EQ(SceneSystem::GetCurScene().Name(), "ORI-Tovarin/01-Load");
    EXPECT_NE(world.engine.Find("LoadingMarker"), nullptr);
    EXPECT_FALSE(GameManager::IsAlive());  // it went with the scene; the load goes on
    // The frame limit ends the loop if the load gets stuck. The expected run needs 102 steps, well
    // under 200.
    while (SceneSystem::GetCurScene().Name() != "Tests-Target" && world.engine.FrameCount() < start + 200)
        world.engine.Step();

    // The load is ready on the first look, so the count runs 1 to 100, then 100 once more.
    std::vector<int> expected;
    for (int v = 1; v <= 100; ++v) expected.push_back(v);
    expected.push_back(100);
    std::vector<int> values;
    for (size_t i = 0; i < reports.size(); ++i) {
        values.push_back(reports[i].value);
        EXPECT_EQ(reports[i].frame, start + static_cast<long long>(i)) << "one report a frame";
    }
    EXPECT_EQ(values, expected);
    EXPECT_EQ(finishedAt, 101);                         // once, after the second 100
    EXPECT_EQ(world.engine.FrameCount(), start + 102);  // the switch follows the frame that allowed it
    EXPECT_NE(world.engine.Find("TargetMarker"), nullptr);
    EXPECT_EQ(SceneSystem::CurSceneName(), "Tests-Target");
    EXPECT_EQ(SceneSystem::NextSceneName(), std::nullopt);
    // The object that carried the load across the scene change must be gone when it is over.
    EXPECT_EQ(world.engine.Find("SceneLoadTask"), nullptr);
    EXPECT_TRUE(world.engine.EscapedErrors().empty());
}

TEST_F(SceneSystemTest, ANameWithoutASceneIsRefusedBeforeAnythingChanges) {
    // A name that climbs out of the scenes folder is refused even where it leads to a file.
    const std::string climbing = "../Scenes/Tests-Target";
    ASSERT_TRUE(std::filesystem::is_regular_file(FixtureAssets() + "/Scenes/" + climbing + ".scene"));
    for (const std::string& name : {std::string("Nowhere"), std::string(), climbing}) {
        EXPECT_THROW(SceneSystem::LoadScene(name), std::runtime_error);
        try {
            // ADD_FAILURE records and does not throw, so the catch below sees only the system's
            // own error.
            SceneSystem::LoadSceneAsyncOnLoad(name);
            ADD_FAILURE() << "no error for " << name;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "LoadSceneAsyncOnLoad() is error! sceneName=" + name);
        }
    }
    // A switch queued by mistake would show within these frames.
    world.engine.StepFrames(2);
    EXPECT_EQ(SceneSystem::GetCurScene().Name(), "Tests-Start");
    EXPECT_TRUE(reports.empty());
}

TEST(LoadingProgress, TheReportsFollowTheLoadThenCountUpWithoutSkippingAndRestOnFull) {
    struct Case {
        std::vector<float> progress;  // the load's progress on each frame
        std::vector<int> head;        // the first reports
    };
    // Below 0.9 the report is the progress in whole percent, cut and not rounded: 0.899 gives 89.
    // From 0.9 on it counts up by one from the last report, so 0.5 then 0.9 gives 50, 51, 52. If
    // the first look is already at 0.9, there is no earlier report and the count begins at 1.
    for (const Case& c : {Case{{0.5f, 0.9f}, {50, 51, 52}}, Case{{0.0f, 0.3f, 0.3f, 0.95f}, {0, 30, 30, 31, 32}},
             Case{{0.9f}, {1, 2, 3}}, Case{{0.899f, 1.0f}, {89, 90, 91}}}) {
        LoadingProgressCounter counter;
        std::vector<int> reports;
        for (size_t frame = 0;; ++frame) {
            // Once the list runs out its last value is repeated, as a load that is ready but not
            // yet let in would do.
            auto value = counter.Next(c.progress[std::min(frame, c.progress.size() - 1)]);
            if (!value) break;
            reports.push_back(*value);
            // The limit stops a counter that never ends.
            ASSERT_LT(reports.size(), 300u);
        }
        ASSERT_GE(reports.size(), c.head.size() + 2);
        EXPECT_EQ(
            std::vector<int>(reports.begin(), reports.begin() + static_cast<std::ptrdiff_t>(c.head.size())), c.head);
        EXPECT_EQ(reports[reports.size() - 2], 100);
        EXPECT_EQ(reports.back(), 100);
        // In each case only the last progress value reaches 0.9, so its index marks the start of
        // the count: four values give index 3, whose report is 31.
        const size_t counting = c.progress.size() - 1;  // index of the first report at or past 0.9
        // The last report is left out because it repeats 100 and does not add one.
        for (size_t i = counting + 1; i + 1 < reports.size(); ++i) EXPECT_EQ(reports[i], reports[i - 1] + 1) << i;
        for (int r : reports) EXPECT_LE(r, 100);
        // A finished counter stays finished, even when asked again with full progress.
        EXPECT_EQ(counter.Next(1.0f), std::nullopt);
    }
}

TEST(LoadingScene, ThePackagedLoadingSceneShowsTheProgress) {
    BasicWorld world(1920, 1080, PASTELLE_ASSETS_DIR);
    ASSERT_TRUE(world.engine.SwitchSceneNow(GLOBAL_SYSTEM::PATH_SCENE_LOAD));
    ASSERT_TRUE(world.engine.EscapedErrors().empty());
    auto* percent = world.engine.Find("Percent")->GetComponent<eng::Text>();
    auto& fill = *world.engine.Find("Fill")->GetRectTransform();
    EXPECT_EQ(percent->GetText(), "0%");
    // Exactly one listener belongs to the scene, which makes the zero after its removal
    // meaningful.
    EXPECT_EQ(EventSys<int>::Count(CEventType::LOADING_PROGRESS), 1u);

    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 42);
    EXPECT_EQ(percent->GetText(), "42%");
    // The bar is drawn by moving its right anchor, so 42 percent becomes 42 / 100 = 0.42 of the
    // width.
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.42f);
    world.engine.Step();

    world.engine.DestroyImmediate(*world.engine.Find("Canvas-Load"));
    EXPECT_EQ(EventSys<int>::Count(CEventType::LOADING_PROGRESS), 0u) << "no listener left behind";
    // With the canvas destroyed, this event must pass without reaching the old text or bar.
    EventSys<int>::CallEvent(CEventType::LOADING_PROGRESS, 50);
}

}  // namespace
}  // namespace basic_tests
