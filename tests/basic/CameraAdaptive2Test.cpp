/*
 * Loads camera prefabs on screens of several shapes and checks the orthographic size that results.
 */
#include <gtest/gtest.h>

#include "BasicWorld.h"
#include "basic/CameraAdaptive2.h"
#include "basic/PrefabSystem.h"
#include "engine/graphics/Camera.h"

namespace basic_tests {
namespace {

using namespace Vantrel::Basic_Tovarin;

TEST(CameraAdaptive2, NarrowerScreensWidenTheViewAndWiderOnesKeepTheDesignedSize) {
    struct Case {
        int width, height;
        float size;
    };
    // The size grows by the designed shape over the screen's shape. At 2048 by 1536, 5 * (16/9) /
    // (4/3) = 6.666667; at 1080 by 1920, 5 * (16/9) / (9/16) = 15.802469. A 2400 by 1080 screen is
    // wider than 16:9 and stays at 5.
    for (Case c :
        {Case{1920, 1080, 5.0f}, Case{2400, 1080, 5.0f}, Case{2048, 1536, 6.666667f}, Case{1080, 1920, 15.802469f}}) {
        BasicWorld world(c.width, c.height);
        eng::SceneObject& camera = PrefabSystem::GetInstantiateNoCache("Tests/Camera");
        EXPECT_NEAR(camera.GetComponent<eng::Camera>()->OrthographicSize(), c.size, 1e-5f)
            << c.width << "x" << c.height;
        // The designed size is kept unchanged beside the adapted one.
        EXPECT_EQ(camera.GetComponent<CameraAdaptive2>()->InitOrthograpgicSize, 5.0f);
    }
}

TEST(CameraAdaptive2, WithoutACameraItDoesNothing) {
    BasicWorld world(2048, 1536);
    eng::SceneObject& alone = PrefabSystem::GetInstantiateNoCache("Tests/CameraAlone");
    EXPECT_NE(alone.GetComponent<CameraAdaptive2>(), nullptr);
    EXPECT_TRUE(world.engine.EscapedErrors().empty());
}

}  // namespace
}  // namespace basic_tests
