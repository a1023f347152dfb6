/*
 * Checks how prefab templates are fetched and turned into scene objects, with and without the
 * cache. The cached route keeps what it learned about a path, a miss included, until Clear, while
 * the uncached route asks the engine's resources again. The tests tell the two apart by deleting
 * or adding prefab files between requests and by watching CachedCount.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BasicWorld.h"
#include "Probes.h"
#include "basic/GameManager.h"
#include "basic/PrefabSystem.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ErrorOf.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;
namespace fs = std::filesystem;

class PrefabSystemTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the module is registered when the world already
    // exists.
    PrefabSystemTest() { RegisterStandardModule(); }
    // The tests delete and add prefab files, so they run on a folder from MakeTempAssets and leave
    // the shared fixtures alone.
    BasicWorld world{1920, 1080, MakeTempAssets({"Resources/Tests/Pool/Star.prefab"})};
    fs::path Star() const { return fs::path(world.engine.Config().assetsDir) / "Resources/Tests/Pool/Star.prefab"; }
};

TEST_F(PrefabSystemTest, TheCacheLoadsATemplateOncePerPathUntilClear) {
    PrefabSystem::Clear();  // before any start: nothing
    EXPECT_FALSE(PrefabSystem::IsInit());

    eng::SceneObject& first =
        PrefabSystem::GetInstantiateCache("Tests/Pool/Star", nullptr, {1, 2, 0}, eng::Quat::FromEulerZ(90));
    EXPECT_TRUE(PrefabSystem::IsInit());
    GameManager::Instance();
    world.engine.Step();  // the game manager's own start changes nothing
    EXPECT_EQ(PrefabSystem::CachedCount(), 1u);

    // With the file gone, the second request can succeed only from a template already in memory.
    fs::remove(Star());
    eng::SceneObject& second = PrefabSystem::GetInstantiateCache("Tests/Pool/Star", nullptr, {3, 0, 0}, eng::Quat());
    // The cache holds the template and not the built object, so two requests for one path give two
    // objects.
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.Name(), "Star");
    EXPECT_EQ(second.GetTransform().Position(), (eng::Vec3{3, 0, 0}));
    // The first star stands at x = 1, and the quarter turn puts Glow half a unit to its left: 1 -
    // 0.5 = 0.5.
    EXPECT_NEAR(first.FindChild("Glow")->GetTransform().Position().x, 0.5f, 1e-5f);  // turned a quarter

    // Without the cache the template is asked of the resources again, which give the one
    // loaded while the cache holds it.
    EXPECT_EQ(PrefabSystem::GetInstantiateNoCache("Tests/Pool/Star").Name(), "Star");
    EXPECT_EQ(PrefabSystem::CachedCount(), 1u);

    // Let go by the cache and unloaded, it is read again, and its file is gone.
    PrefabSystem::Clear();
    // The cache has to let go first, because a template it still held would count as used and
    // outlive the unload. The step gives the unload a frame before the next request.
    world.engine.GetResources().UnloadUnused();
    world.engine.Step();
    EXPECT_EQ(ErrorOf<std::runtime_error>([] { PrefabSystem::GetInstantiateNoCache("Tests/Pool/Star"); }),
        "GetInstantiateNoCache() is error! prefabPath=Tests/Pool/Star");
    EXPECT_EQ(
        ErrorOf<std::runtime_error>([] { PrefabSystem::GetInstantiateCache("Tests/Pool/Star", nullptr, {}, {}); }),
        "GetInstantiateCache() is error! prefabPath=Tests/Pool/Star");
}

TEST_F(PrefabSystemTest, APathWithoutATemplateIsRememberedAsSuch) {
    EXPECT_EQ(
        ErrorOf<std::runtime_error>([] { PrefabSystem::GetInstantiateCache("Tests/Pool/Late", nullptr, {}, {}); }),
        "GetInstantiateCache() is error! prefabPath=Tests/Pool/Late");
    // The file exists from here on, but the cached route keeps failing because the miss itself was
    // stored for this path.
    fs::copy_file(Star(), Star().parent_path() / "Late.prefab");
    EXPECT_EQ(
        ErrorOf<std::runtime_error>([] { PrefabSystem::GetInstantiateCache("Tests/Pool/Late", nullptr, {}, {}); }),
        "GetInstantiateCache() is error! prefabPath=Tests/Pool/Late");
    // The uncached route sees the new file. The object is called Star although the path says Late,
    // so its name comes from the copied content and not from the file name.
    EXPECT_EQ(PrefabSystem::GetInstantiateNoCache("Tests/Pool/Late").Name(), "Star");
    EXPECT_EQ(ErrorOf<std::runtime_error>([] { PrefabSystem::GetInstantiateCache("", nullptr, {}, {}); }),
        "GetInstantiateCache() is error! prefabPath=");
}

TEST_F(PrefabSystemTest, AHeldTemplateIsBuiltUnderItsParentAtAWorldPlace) {
    auto prefab = eng::Resources::Current().Load<eng::ObjectTemplate>("Tests/Pool/Star");
    eng::SceneObject& parent = world.engine.CreateObject("Parent");
    // A parent away from the origin tells world from local placing: taken as local, {4, 5, 0}
    // would end up at {14, 5, 0}.
    parent.GetTransform().localPosition = {10, 0, 0};
    eng::SceneObject& star =
        PrefabSystem::GetInstantiateNoCache(prefab, &parent.GetTransform(), {4, 5, 0}, eng::Quat());
    EXPECT_TRUE(PrefabSystem::IsInit());
    EXPECT_EQ(star.Parent(), &parent);
    EXPECT_EQ(star.GetTransform().Position(), (eng::Vec3{4, 5, 0}));
    // Building from a template the caller already holds starts the service but adds nothing to its
    // cache.
    EXPECT_EQ(PrefabSystem::CachedCount(), 0u);

    eng::SceneObject& posed = PrefabSystem::GetInstantiateNoCache("Tests/Pool/Star");
    EXPECT_EQ(posed.Parent(), nullptr);
    EXPECT_EQ(posed.GetTransform().Position(), (eng::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace basic_tests
