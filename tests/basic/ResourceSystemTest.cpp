/*
 * Loads single resources and whole folders, at once or over later frames, and frees those no
 * longer used. The answers differ by failure: a missing path gives an empty result and no log,
 * while an unreadable file is logged as an error. Tests that need the game manager call
 * StartGameManager first, since it runs the background tasks. Cache counts and log lines are the
 * evidence, so both are read against a known starting point.
 */
#include <gtest/gtest.h>

#include <optional>

#include "BasicWorld.h"
#include "Probes.h"
#include "basic/GameManager.h"
#include "basic/ResourceSystem.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

class ResourceSystemTest : public ::testing::Test {
protected:
    ResourceSystemTest() { RegisterStandardModule(); }
    BasicWorld world;

    // Starts the game manager that runs the background tasks, keeping the log on.
    void StartGameManager() {
        GameManager::Instance();
        world.engine.Step();
        // The log is switched on and emptied after the start step, so whatever the start did to it
        // or wrote there does not count in the test.
        eng::Log::SetEnabled(true);
        world.log.Clear();
    }
};

TEST_F(ResourceSystemTest, LoadAssetGivesNoneSilentlyForAMissingPathAndLogsABrokenFile) {
    EXPECT_EQ(ResourceSystem::LoadAsset<eng::AudioClip>("Tests/Audio/Nothing"), nullptr);
    EXPECT_TRUE(world.log.Lines().empty());
    EXPECT_EQ(ResourceSystem::LoadAsset<eng::AudioClip>("Tests/Audio/Pop")->Path(), "Tests/Audio/Pop");

    EXPECT_EQ(ResourceSystem::LoadAsset<eng::ObjectTemplate>("Tests/Broken"), nullptr);
    // A broken file leaves two errors: first the framework's own text with the asset path, then
    // one that names the file.
    ASSERT_EQ(world.log.Lines().size(), 2u);
    EXPECT_EQ(
        world.log.Lines()[0], (eng::LogLine{eng::LogLevel::Error, "LoadAsset() is error! assetPath = Tests/Broken"}));
    EXPECT_EQ(world.log.Lines()[1].level, eng::LogLevel::Error);
    EXPECT_NE(world.log.Lines()[1].text.find("Broken.prefab"), std::string::npos);
}

TEST_F(ResourceSystemTest, LoadAllAssetsGivesAFoldersResourcesOrNoneAfterAFailure) {
    auto clips = ResourceSystem::LoadAllAssets<eng::AudioClip>("Tests/Audio");
    ASSERT_TRUE(clips);
    std::vector<std::string> paths;
    for (auto& c : *clips) paths.push_back(c->Path());
    EXPECT_EQ(paths, (std::vector<std::string>{"Tests/Audio/Chime", "Tests/Audio/Pop", "Tests/Audio/Tune"}));
    // A folder without resources of the asked type gives an empty list. None is kept for a failed
    // load, as below, where one unreadable file spoils the whole folder.
    EXPECT_TRUE(ResourceSystem::LoadAllAssets<eng::Sprite>("Tests/Audio")->empty());

    EXPECT_EQ(ResourceSystem::LoadAllAssets<eng::ObjectTemplate>("Tests"), std::nullopt);  // holds Broken.prefab
    ASSERT_EQ(world.log.Lines().size(), 2u);
    EXPECT_EQ(world.log.Lines()[0].text, "LoadAllAssets() is error! assetPath = Tests");
}

TEST_F(ResourceSystemTest, LoadAssetAsyncAnswersOnceOnALaterFrame) {
    struct Case {
        const char* path;
        bool asSprite;
        const char* expected;  // the path of what the callback got, or "none"
    };
    // The cases are a clip that exists, a path that does not, and an existing clip asked for as a
    // sprite, which counts as not found.
    for (Case c : {Case{"Tests/Audio/Pop", false, "Tests/Audio/Pop"}, Case{"Tests/Audio/Nothing", false, "none"},
             Case{"Tests/Audio/Pop", true, "none"}}) {
        std::vector<std::string> answers;
        // Taking the common base lets one recorder serve the sprite and the clip callbacks.
        auto note = [&answers](const std::shared_ptr<eng::Resource>& r) { answers.push_back(r ? r->Path() : "none"); };
        if (c.asSprite) ResourceSystem::LoadAssetAsync<eng::Sprite>(c.path, [note](eng::SpritePtr s) { note(s); });
        else ResourceSystem::LoadAssetAsync<eng::AudioClip>(c.path, [note](eng::AudioClipPtr a) { note(a); });
        // The callback must not run inside the request itself.
        EXPECT_TRUE(answers.empty());
        world.engine.StepFrames(3);
        // Comparing the whole list after three frames also catches a second answer.
        EXPECT_EQ(answers, std::vector<std::string>{c.expected}) << c.path;
    }
    EXPECT_TRUE(world.log.Lines().empty());
}

TEST_F(ResourceSystemTest, LoadAssetAsyncWithoutCallbackStillLoadsAndABrokenFileIsLogged) {
    StartGameManager();
    // The count is read after the manager has started, so the difference of one below is the clip
    // alone.
    const size_t cached = world.engine.GetResources().CachedCount();
    ResourceSystem::LoadAssetAsync<eng::AudioClip>("Tests/Audio/Chime", {});
    world.engine.StepFrames(2);
    EXPECT_EQ(world.engine.GetResources().CachedCount(), cached + 1);

    bool called = false;
    ResourceSystem::LoadAssetAsync<eng::ObjectTemplate>("Tests/Broken", [&](eng::ObjectTemplatePtr) { called = true; });
    world.engine.StepFrames(2);
    // A broken file never reaches the callback, whereas a missing one calls it with none. A caller
    // waiting for an answer gets only the log.
    EXPECT_FALSE(called);
    ASSERT_EQ(world.log.Lines().size(), 2u);
    EXPECT_EQ(world.log.Lines()[0].text, "LoadAssetAsync() is error! assetPath=Tests/Broken");
}

TEST_F(ResourceSystemTest, ACleanUpMakesTwoUnloadPasses) {
    StartGameManager();
    auto& resources = world.engine.GetResources();
    // This first clean-up removes what the start left unused, and three frames are enough for both
    // its passes. The base then holds just what stays loaded.
    ResourceSystem::ClearAllUnsedData_Async();
    world.engine.StepFrames(3);
    const size_t base = resources.CachedCount();

    auto clip = ResourceSystem::LoadAsset<eng::AudioClip>("Tests/Audio/Tune");
    ResourceSystem::ClearAllUnsedData_Async();
    world.engine.Step();  // the first pass is done while the clip is still held
    EXPECT_EQ(resources.CachedCount(), base + 1);
    // The last reference goes between the two passes. With a single pass the clip would stay
    // cached and the count would remain at base + 1.
    clip.reset();
    world.engine.Step();  // the second pass frees what was let go meanwhile
    EXPECT_EQ(resources.CachedCount(), base);
    EXPECT_EQ(world.engine.RunningTaskCount(), 0u);
}

}  // namespace
}  // namespace basic_tests
