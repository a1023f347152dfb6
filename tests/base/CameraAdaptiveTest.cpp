// Fitting an orthographic camera to the screen when the component is created.
#include <gtest/gtest.h>

#include "BaseWorld.h"
#include "base/CameraAdaptive.h"

namespace base_tests {
namespace {

using base::CameraAdaptive;

// One screen and the camera size it should lead to. Each expected size assumes the start size of 5
// and the 1080 by 1920 design ratio that the test body sets.
struct FitCase {
    int width, height;
    bool fit;
    float expectedSize;
};

// Runs the test body once per FitCase, each with a world of its own, because the screen size is
// fixed when the engine is built.
class CameraFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CameraFit, KeepsTheDesignWidthVisibleOnNarrowerScreens) {
    const FitCase c = GetParam();
    BaseWorld world(c.width, c.height);
    auto& object = world.engine.CreateObject("MainCamera");
    auto& camera = object.AddComponent<eng::Camera>();
    // Set the way a scene file does: fields first, then the creation step.
    auto adaptive = std::make_unique<CameraAdaptive>();
    adaptive->m_designScreenRatio = {1080, 1920};
    adaptive->InitOrthograpgicSize = 5;
    // With this off the size stays at 5 even on a 1080 by 2400 screen, where the same numbers give
    // 6.25 when it is on.
    adaptive->m_ensureWidthOrHeight = c.fit;
    auto& fitted = static_cast<CameraAdaptive&>(object.AttachComponent(std::move(adaptive)));

    EXPECT_FLOAT_EQ(camera.OrthographicSize(), c.expectedSize);
    // The result is written back to the component as well as to the camera, so on the narrow
    // screen this field no longer holds the 5 it was given.
    EXPECT_FLOAT_EQ(fitted.InitOrthograpgicSize, c.expectedSize);
    EXPECT_EQ(fitted.m_camera.TryGet(), &camera);
    EXPECT_FLOAT_EQ(fitted.GetWidthXRatio(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFit,
    ::testing::Values(FitCase{1080, 1920, true, 5.0f},  // the design ratio
        FitCase{1080, 2400, true, 6.25f},               // narrower: 5 * 0.5625 / 0.45
        FitCase{1536, 2048, true, 5.0f},                // wider
        FitCase{1080, 2400, false, 5.0f}, FitCase{1536, 2048, false, 5.0f}));

// The scene supplies the component here, so a result of 6.25 on a 1080 by 2400 screen shows that
// its fields arrived before the creation step ran.
TEST(CameraAdaptiveTest, TheSceneFileSetsItsFieldsByName) {
    BaseWorld world(1080, 2400);
    ASSERT_TRUE(world.engine.SwitchSceneNow("Camera"));
    auto* camera = world.engine.Find("MainCamera")->GetComponent<eng::Camera>();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.25f);
}

// AddComponent runs the creation step at once, so the missing camera is already logged when it
// returns. The component itself stays on the object with an empty camera reference.
TEST(CameraAdaptiveTest, WithoutACameraItSaysSoAndChangesNothing) {
    BaseWorld world;
    auto& object = world.engine.CreateObject("NoCamera");
    auto& fitted = object.AddComponent<CameraAdaptive>();
    EXPECT_FALSE(fitted.m_camera);
    EXPECT_TRUE(world.log.Contains("CameraAdaptive: no camera on NoCamera; nothing to fit"));
}

}  // namespace
}  // namespace base_tests
