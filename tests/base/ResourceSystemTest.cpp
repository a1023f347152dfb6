// Packaged resources through the Base resource service and the template cache.
#include <gtest/gtest.h>

#include "BaseWorld.h"
#include "base/GameManager.h"
#include "base/PrefabSystem.h"
#include "base/ResourceSystem.h"

namespace base_tests {
namespace {

using base::PrefabSystem;
using base::ResourceSystem;

// Checks loading through ResourceSystem and the template cache of PrefabSystem, which loads
// through it. Each test builds its own BaseWorld and then compares three things: the returned
// value, the captured log and the engine's counters for cached resources, objects and running
// tasks. Plain loads answer within the call, while background loads and the clean-up advance only
// when the test steps the engine. The cache tests call Init first, except where the start and
// clear states are themselves under test.
const std::string kBroken = "Tests/UI/Panel_Broken";

// Adds one for each line at Error level whose whole text equals the given one. A failed load also
// logs a second line with the engine's own detail; that line has other text, so one failure counts
// as one.
size_t ErrorCount(const eng::LogCapture& log, const std::string& line) {
    size_t n = 0;
    for (auto& l : log.Lines()) n += l.level == eng::LogLevel::Error && l.text == line;
    return n;
}

TEST(ResourceSystemTest, LoadsAtOnceAndTurnsFailuresIntoTwoErrorLines) {
    BaseWorld world;
    EXPECT_TRUE(ResourceSystem::LoadAsset<eng::AudioClip>("Tests/Audio/Click"));
    EXPECT_EQ(ResourceSystem::LoadAsset<eng::AudioClip>("Tests/Audio/Nothing"), nullptr);
    // The path exists but holds an audio clip. Asking for it as a sprite gives null without a log
    // line, just as a path with nothing behind it does.
    EXPECT_EQ(ResourceSystem::LoadAsset<eng::Sprite>("Tests/Audio/Click"), nullptr) << "another kind";
    EXPECT_TRUE(world.log.Lines().empty()) << "a missing resource is no failure";

    EXPECT_EQ(ResourceSystem::LoadAsset<eng::ObjectTemplate>(kBroken), nullptr);
    ASSERT_EQ(world.log.Lines().size(), 2u);
    EXPECT_EQ(
        world.log.Lines()[0], (eng::LogLine{eng::LogLevel::Error, "LoadAsset() is error! assetPath = " + kBroken}));
    // The second line carries the failure's own detail. Only its level and the file name in it are
    // checked, so its wording may change.
    EXPECT_EQ(world.log.Lines()[1].level, eng::LogLevel::Error);
    EXPECT_NE(world.log.Lines()[1].text.find("Panel_Broken"), std::string::npos);
}

TEST(ResourceSystemTest, LoadAllGivesTheEngineAnswerOrNoneAfterAFailure) {
    BaseWorld world;
    // The result is an optional list, which keeps two outcomes apart: an engaged but empty list
    // for a folder with nothing in it, and nullopt when a load failed.
    auto templates = ResourceSystem::LoadAllAssets<eng::ObjectTemplate>("Pastelle/UI");
    ASSERT_TRUE(templates);
    std::vector<std::string> names;
    for (auto& t : *templates) names.push_back(t->Name());
    // The comparison covers the order too: the templates come back sorted by name.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel_Background", "Panel_Setting", "Panel_Start"}));

    auto nothing = ResourceSystem::LoadAllAssets<eng::ObjectTemplate>("Nowhere");
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->empty());

    // The folder holds a broken clip.
    EXPECT_EQ(ResourceSystem::LoadAllAssets<eng::AudioClip>("Tests/Audio"), std::nullopt);
    // One bad file costs the whole answer, though Click in the same folder loads well on its own.
    // The failure is logged once for the folder's path.
    EXPECT_EQ(ErrorCount(world.log, "LoadAllAssets() is error! assetPath = Tests/Audio"), 1u);
}

TEST(ResourceSystemTest, BackgroundLoadsCallBackOnceOnALaterFrame) {
    BaseWorld world;
    // The last case names a template but asks for an audio clip. Like the missing path it ends in
    // a callback with null, not in silence.
    struct Case {
        std::string path;
        bool found;
    } cases[] = {{"Tests/Audio/Click", true}, {"Tests/Audio/Nothing", false}, {"Pastelle/UI/Panel_Start", false}};
    std::vector<int> calls(std::size(cases), 0);
    std::vector<bool> found(std::size(cases), false);
    // The callbacks run after this loop has ended, so the index must be captured by value. The two
    // vectors are captured by reference and outlive the frames stepped below.
    for (size_t i = 0; i < std::size(cases); ++i)
        ResourceSystem::LoadAssetAsync<eng::AudioClip>(cases[i].path, [&, i](eng::AudioClipPtr clip) {
            ++calls[i];
            found[i] = clip != nullptr;
        });
    ResourceSystem::LoadAssetAsync<eng::AudioClip>("Tests/Audio/Music", nullptr);  // loads, calls nothing
    EXPECT_EQ(calls, (std::vector<int>{0, 0, 0})) << "nothing arrives within the call";
    EXPECT_TRUE(base::GameManager::TryInstance()) << "the tasks run on the game manager";
    world.engine.StepFrames(3);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 1}));
    // The two requests that found no clip leave nothing in the cache.
    EXPECT_EQ(world.engine.GetResources().CachedCount(), 2u) << "the click, and the music loaded without a callback";
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(found[i], cases[i].found) << cases[i].path;
    EXPECT_EQ(world.engine.RunningTaskCount(), 0u);
    for (auto& line : world.log.Lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

TEST(ResourceSystemTest, ABrokenFileLoadedInTheBackgroundIsLoggedAndNeverCalledBack) {
    BaseWorld world;
    int calls = 0;
    // Unlike a missing resource, which calls back with null, a failing load drops the callback. A
    // caller waiting for it gets no signal but the log.
    ResourceSystem::LoadAssetAsync<eng::ObjectTemplate>(kBroken, [&](eng::ObjectTemplatePtr) { ++calls; });
    world.engine.StepFrames(3);
    EXPECT_EQ(calls, 0);
    std::vector<std::string> errors;
    for (auto& l : world.log.Lines())
        if (l.level == eng::LogLevel::Error) errors.push_back(l.text);
    ASSERT_EQ(errors.size(), 2u);
    // Compared exactly: this message writes "assetPath=" without the spaces that the one from
    // LoadAsset has.
    EXPECT_EQ(errors[0], "LoadAssetAsync() is error! assetPath=" + kBroken);
    EXPECT_NE(errors[1].find("Panel_Broken"), std::string::npos);
    EXPECT_EQ(world.engine.RunningTaskCount(), 0u);
}

TEST(ResourceSystemTest, TheCleanUpRunsASecondPassAfterTheFirstCompletes) {
    BaseWorld world;
    auto& resources = world.engine.GetResources();
    // Started a frame ahead, so that the steps counted below belong to the clean-up's two passes
    // and not to the manager's start.
    base::GameManager::Instance();
    world.engine.Step();  // the tasks' game manager is running
    auto held = ResourceSystem::LoadAsset<eng::AudioClip>("Tests/Audio/Click");
    ResourceSystem::LoadAsset<eng::AudioClip>("Tests/Audio/Music");  // held by nothing
    ASSERT_EQ(resources.CachedCount(), 2u);

    ResourceSystem::ClearAllUnsedDataAsync();
    world.engine.Step();  // first pass: frees what nothing holds
    EXPECT_EQ(resources.CachedCount(), 1u);
    // Released between the passes, so the first cannot have freed it. The cached count goes 2, 1,
    // 0, and the last drop shows that the second pass collects afresh.
    held.reset();  // let go while the second pass is under way
    world.engine.Step();
    EXPECT_EQ(resources.CachedCount(), 0u) << "the second pass frees it";
    EXPECT_EQ(world.engine.RunningTaskCount(), 0u);
}

TEST(PrefabSystemTest, EmptyPathsGiveNoneAndChangeNothing) {
    BaseWorld world;
    PrefabSystem::Init();
    size_t objects = world.engine.ObjectCount();
    // An empty path is turned away before the cache, so even with caching asked for no entry is
    // made. A path that fails to load does leave one, as the next test shows.
    EXPECT_EQ(PrefabSystem::LoadPrefab("", true), nullptr);
    EXPECT_EQ(PrefabSystem::Instantiate("", nullptr, {}, {}, true), nullptr);
    EXPECT_EQ(PrefabSystem::CachedCount(), 0u);
    EXPECT_EQ(world.engine.ObjectCount(), objects);
    EXPECT_TRUE(world.log.Lines().empty());
}

TEST(PrefabSystemTest, CachingDecidesWhetherATemplateIsLoadedAgain) {
    BaseWorld world;
    PrefabSystem::Init();
    const std::string loadError = "LoadAsset() is error! assetPath = " + kBroken;

    // Without caching every call loads (and fails) again.
    PrefabSystem::LoadPrefab(kBroken, false);
    PrefabSystem::LoadPrefab(kBroken, false);
    EXPECT_EQ(ErrorCount(world.log, loadError), 2u);
    EXPECT_EQ(PrefabSystem::CachedCount(), 0u);

    // With caching the miss is kept, and later calls of either kind use it.
    PrefabSystem::LoadPrefab(kBroken, true);
    PrefabSystem::LoadPrefab(kBroken, false);
    PrefabSystem::LoadPrefab(kBroken, true);
    // Two uncached calls and the first caching one make three loads. The last two calls find the
    // stored miss, also the one that passes false, so that flag governs storing and not looking
    // up.
    EXPECT_EQ(ErrorCount(world.log, loadError), 3u);
    EXPECT_EQ(PrefabSystem::CachedCount(), 1u);

    // The key is the exact string.
    auto a = PrefabSystem::LoadPrefab("Pastelle/UI/Panel_Start", true);
    auto b = PrefabSystem::LoadPrefab("Pastelle//UI/Panel_Start", true);
    ASSERT_TRUE(a && b);
    // One stored miss plus two spellings of the same template. Paths are not normalised, so the
    // doubled slash makes a second entry.
    EXPECT_EQ(PrefabSystem::CachedCount(), 3u);
}

TEST(PrefabSystemTest, InitAndClearOnlyActBetweenTheirStates) {
    BaseWorld world;
    PrefabSystem::LoadPrefab("Pastelle/UI/Panel_Start", true);  // before any Init
    // Clear acts only on a started service and Init only on a stopped one. The count therefore
    // runs 1 after this Clear, 0 after the first Init, 1 through the second Init and 0 after the
    // last Clear.
    PrefabSystem::Clear();
    EXPECT_EQ(PrefabSystem::CachedCount(), 1u) << "Clear before Init changes nothing";
    PrefabSystem::Init();
    EXPECT_EQ(PrefabSystem::CachedCount(), 0u) << "Init starts from an empty cache";
    PrefabSystem::LoadPrefab("Pastelle/UI/Panel_Start", true);
    PrefabSystem::Init();
    EXPECT_EQ(PrefabSystem::CachedCount(), 1u) << "a second Init keeps it";
    PrefabSystem::Clear();
    EXPECT_EQ(PrefabSystem::CachedCount(), 0u);
    EXPECT_FALSE(PrefabSystem::IsStarted());
}

TEST(PrefabSystemTest, InstantiatesUnderAParentAtAWorldPlacement) {
    BaseWorld world;
    auto& parent = world.engine.CreateObject("Holder");
    // The offset tells world from local placement: taken as local, the position asked for below
    // would end at (11, 2, 0) instead of (1, 2, 0).
    parent.GetTransform().localPosition = {10, 0, 0};
    eng::SceneObject* made = PrefabSystem::Instantiate(
        "Pastelle/UI/Panel_Start", &parent.GetTransform(), {1, 2, 0}, eng::Quat::Identity(), false);
    ASSERT_TRUE(made);
    // The instance carries the template's plain name, with no suffix for a copy.
    EXPECT_EQ(made->Name(), "Panel_Start");
    EXPECT_EQ(made->Parent(), &parent);
    EXPECT_EQ(made->GetTransform().Position(), (eng::Vec3{1, 2, 0}));
    EXPECT_TRUE(made->FindChild("Button_Setting"));

    eng::SceneObject* atRoot = PrefabSystem::Instantiate("Pastelle/UI/Panel_Start", nullptr, {}, {}, false);
    ASSERT_TRUE(atRoot);
    EXPECT_EQ(atRoot->Parent(), nullptr);

    size_t objects = world.engine.ObjectCount();
    EXPECT_EQ(PrefabSystem::Instantiate("Tests/UI/Nothing", nullptr, {}, {}, false), nullptr);
    EXPECT_EQ(world.engine.ObjectCount(), objects);
    // LoadAsset says nothing about a missing resource, so this line from Instantiate is the only
    // trace of the failed call.
    EXPECT_TRUE(world.log.Contains("Instantiate() is error! no template at prefabPath = Tests/UI/Nothing"));
}

}  // namespace
}  // namespace base_tests
