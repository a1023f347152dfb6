// Finding the scene's level manager: the first live one, found again after a scene
// change, and a second one giving way.
#include "CardWorld.h"
#include "engine/core/SceneObject.h"

namespace hub_tests {
namespace {

using LevelMgrLookup = CardWorld;

TEST_F(LevelMgrLookup, FindsTheScenesLevelManagerAndAgainAfterTheSceneIsLoadedAnew) {
    auto first = hub::LevelMgr::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Owner().Name(), "LevelMgr");
    EXPECT_EQ(hub::LevelMgr::Instance().TryGet(), first.TryGet());

    engine.LoadScene("Card");
    engine.Step();

    // The first went with its scene (the new one may even sit where it was in memory).
    EXPECT_FALSE(first);
    hub::LevelMgr* second = hub::LevelMgr::Instance().TryGet();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_splitRenderers.size(), 5u);
}

TEST_F(LevelMgrLookup, IsAbsentWithoutALevelManager) {
    engine.Destroy(hub::LevelMgr::Instance()->Owner());
    engine.Step();
    EXPECT_FALSE(hub::LevelMgr::Instance());
}

TEST_F(LevelMgrLookup, ASecondLevelManagerRemovesItsOwnObjectBeforeItsFirstFrame) {
    engine.LoadScene("TwoLevelMgrs");
    engine.Step();
    engine.Step();

    EXPECT_NE(engine.Find("First"), nullptr);
    EXPECT_EQ(engine.Find("Second"), nullptr);
    EXPECT_EQ(hub::LevelMgr::Instance()->Owner().Name(), "First");
}

}  // namespace
}  // namespace hub_tests
