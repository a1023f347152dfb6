/*
 * Follows pooled scene objects from the first request through expiry or manual return to reuse and
 * clearing. A request takes an idle object of the path if there is one and otherwise builds a new
 * one, with the live time read from the pool file. Time passes only when a test steps the engine
 * and updates the pools itself. Scene objects are watched through references, which turn false
 * once the object is destroyed.
 */
#include <gtest/gtest.h>

#include "BasicWorld.h"
#include "Probes.h"
#include "basic/RecyclePoolSystem.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ErrorOf.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;
using Pool = RecyclePoolSystem;

class RecyclePoolTest : public ::testing::Test {
protected:
    BasicWorld world;
    Pool::RecycleObjPtr Get(const char* path, eng::Vec3 at = {}) {
        return Pool::GetRecycleOjbFromPool(path, nullptr, at, eng::Quat());
    }
    // The engine steps first so that time has moved on when the pools look at their live times.
    void UpdateFrames(int n) {
        for (int i = 0; i < n; ++i) {
            world.engine.Step();
            Pool::UpdateRecyclePools();
        }
    }
};

TEST_F(RecyclePoolTest, AnObjectGoesBackWhenItsLiveTimeIsUpAndIsReusedAtTheNewPlace) {
    auto star = Get("Tests/Pool/Star", {1, 1, 0});
    EXPECT_TRUE(Pool::HasPoolFile());
    eng::SceneObject* go = star->Go();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(star->LiveTimer(), 2);  // the first row of the path
    // A live time of 2 runs out around the 120th update. Checking after 119 and after 121 leaves
    // the exact frame open, so rounding in the summed frame times does not matter.
    UpdateFrames(119);
    EXPECT_TRUE(go->ActiveSelf());
    UpdateFrames(2);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(Pool::FindPool("Tests/Pool/Star")->IdleCount(), 1u);

    eng::SceneObject& parent = world.engine.CreateObject("Parent");
    auto again = Pool::GetRecycleOjbFromPool("Tests/Pool/Star", &parent.GetTransform(), {5, 6, 0}, eng::Quat());
    // Both the handle and its scene object are the earlier ones, now under the new parent, at the
    // new place and with the full live time again.
    EXPECT_EQ(again, star);
    EXPECT_EQ(again->Go(), go);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(go->Parent(), &parent);
    EXPECT_EQ(go->GetTransform().Position(), (eng::Vec3{5, 6, 0}));
    EXPECT_EQ(again->LiveTimer(), 2);
}

TEST_F(RecyclePoolTest, ReturnedObjectsAreReusedLastFirstAndTheStoreGrowsPastItsRoom) {
    auto a = Get("Tests/Pool/Star"), b = Get("Tests/Pool/Star"), c = Get("Tests/Pool/Star");  // room for 1
    EXPECT_TRUE(Pool::RecycleObjToPool(a));
    EXPECT_TRUE(Pool::RecycleObjToPool(b));
    EXPECT_TRUE(Pool::RecycleObjToPool(c));
    // A second return has to be refused, or b would lie in the store twice and could be handed to
    // two users.
    EXPECT_FALSE(Pool::RecycleObjToPool(b));  // already idle
    EXPECT_EQ(Pool::FindPool("Tests/Pool/Star")->IdleCount(), 3u);
    // The store works as a stack: a, b, c went in, so c, b, a come out.
    EXPECT_EQ(Get("Tests/Pool/Star"), c);
    EXPECT_EQ(Get("Tests/Pool/Star"), b);
    EXPECT_EQ(Get("Tests/Pool/Star"), a);
    EXPECT_EQ(Pool::FindPool("Tests/Pool/Star")->ActiveCount(), 3u);
}

TEST_F(RecyclePoolTest, ALiveTimeOfZeroReturnsOnTheFirstUpdate) {
    auto quick = Get("Tests/Pool/Quick");
    // The engine is not stepped here, so no time has passed: a live time of zero is up at the
    // first look.
    Pool::UpdateRecyclePools();
    EXPECT_FALSE(quick->Go()->ActiveSelf());
}

TEST_F(RecyclePoolTest, PathsWithoutARowOrWithoutATemplateAreErrors) {
    EXPECT_EQ(ErrorOf<std::runtime_error>([&] { Get("Tests/Pool/Unlisted"); }),
        "GetPoolOjb() is error! prefabPath=Tests/Pool/Unlisted");
    // The two failures leave different traces. A path without a row gets no pool, while a listed
    // path without a prefab gets its pool and fails only when the object is built.
    EXPECT_EQ(Pool::FindPool("Tests/Pool/Unlisted"), nullptr);
    EXPECT_EQ(ErrorOf<std::runtime_error>([&] { Get("Tests/Pool/Missing"); }),
        "GetObj() is error! prefabPath=Tests/Pool/Missing");
    EXPECT_NE(Pool::FindPool("Tests/Pool/Missing"), nullptr);
    EXPECT_FALSE(Pool::RecycleObjToPool(nullptr));
}

TEST_F(RecyclePoolTest, ClearingAPoolDestroysItsObjectsAndTheNextRequestMakesANewOne) {
    auto active = Get("Tests/Pool/Star"), idle = Get("Tests/Pool/Star");
    // One object is idle and one still in use, so the clear is tested on both kinds.
    Pool::RecycleObjToPool(idle);
    // These references are taken before the clear, while the handles still lead to their scene
    // objects.
    auto activeGo = active->Go()->SelfRef(), idleGo = idle->Go()->SelfRef();
    Pool::ClearRecyclePool("Tests/Pool/Star");
    world.engine.Step();
    EXPECT_FALSE(activeGo);
    EXPECT_FALSE(idleGo);
    EXPECT_EQ(Pool::FindPool("Tests/Pool/Star"), nullptr);
    // A handle the test still holds outlives the clear but loses its data, and the pool no longer
    // takes it back.
    EXPECT_EQ(active->Data(), nullptr);
    EXPECT_FALSE(Pool::RecycleObjToPool(active));

    auto fresh = Get("Tests/Pool/Star");
    EXPECT_NE(fresh, active);
    EXPECT_NE(fresh->Go(), nullptr);
}

TEST_F(RecyclePoolTest, ClearDestroysEveryPooledObjectAndTheNextUseReadsTheFileAgain) {
    auto star = Get("Tests/Pool/Star"), quick = Get("Tests/Pool/Quick");
    auto starGo = star->Go()->SelfRef(), quickGo = quick->Go()->SelfRef();
    Pool::Clear();
    // With a table loaded, Clear also ends the service, and the next request starts it again.
    EXPECT_FALSE(Pool::IsInit());
    world.engine.Step();
    EXPECT_FALSE(starGo);
    EXPECT_FALSE(quickGo);
    EXPECT_NE(Get("Tests/Pool/Star")->Go(), nullptr);
    EXPECT_TRUE(Pool::IsInit());
}

TEST_F(RecyclePoolTest, AnIdleObjectWhoseSceneObjectIsGoneIsNotHandedOutAgain) {
    auto star = Get("Tests/Pool/Star");
    Pool::RecycleObjToPool(star);
    // The object is destroyed while it lies idle, without the pool being told. The next request
    // must notice this and build another.
    world.engine.DestroyImmediate(*star->Go());
    auto next = Get("Tests/Pool/Star");
    EXPECT_NE(next, star);
    ASSERT_NE(next->Go(), nullptr);
    EXPECT_TRUE(next->Go()->ActiveSelf());
}

TEST(RecyclePoolFile, WithoutAPoolFileEveryRequestIsAnError) {
    // The prefab is there but the pool file is not, so the error names the missing row and not a
    // missing template.
    BasicWorld world(1920, 1080, MakeTempAssets({"Resources/Tests/Pool/Star.prefab"}));
    EXPECT_EQ(ErrorOf<std::runtime_error>([] { Pool::GetRecycleOjbFromPool("Tests/Pool/Star", nullptr, {}, {}); }),
        "GetPoolOjb() is error! prefabPath=Tests/Pool/Star");
    EXPECT_TRUE(Pool::IsInit());
    EXPECT_FALSE(Pool::HasPoolFile());
    // Without a table these calls pass without an error and do nothing to the service.
    Pool::UpdateRecyclePools();
    Pool::ClearRecyclePool("Tests/Pool/Star");
    Pool::Clear();
    EXPECT_TRUE(Pool::IsInit()) << "a clear without a table leaves the service started";
    EXPECT_FALSE(Pool::HasPoolFile());
}

TEST(RecyclePoolFile, ThePackagedPoolFileReads) {
    // This world runs on the packaged assets, so a pool file that cannot be read shows up here.
    BasicWorld world(1920, 1080, PASTELLE_ASSETS_DIR);
    Pool::Init();
    EXPECT_TRUE(Pool::HasPoolFile());
}

}  // namespace
}  // namespace basic_tests
