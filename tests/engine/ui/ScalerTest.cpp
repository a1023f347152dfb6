// Canvas scaler factors, and the canvas rectangle in reference units that follows from them.
#include <gtest/gtest.h>

#include <cmath>

#include "RectMatchers.h"
#include "UITree.h"

using eng::CanvasScaleMode;
using eng::CanvasScaler;
using eng::ScreenMatchMode;

TEST(Scaler, FactorsForScreenSizes) {
    struct Case {
        const char* name;
        CanvasScaleMode mode;
        eng::Vec2 reference;
        ScreenMatchMode match;
        float matchValue;
        int width, height;
        float expected;
    };
    const auto S = CanvasScaleMode::ScaleWithScreenSize;
    std::vector<Case> cases{
        // The portrait UI root: 1080 x 1920, expand (the smaller ratio keeps all of it on screen).
        {"expand, reference size", S, {1080, 1920}, ScreenMatchMode::Expand, 0, 1080, 1920, 1},
        {"expand, half size", S, {1080, 1920}, ScreenMatchMode::Expand, 0, 540, 960, 0.5f},
        {"expand, taller screen", S, {1080, 1920}, ScreenMatchMode::Expand, 0, 1080, 2400, 1},
        {"expand, wider screen", S, {1080, 1920}, ScreenMatchMode::Expand, 0, 1440, 1920, 1},
        {"expand, turned to landscape", S, {1080, 1920}, ScreenMatchMode::Expand, 0, 1920, 1080, 0.5625f},
        {"shrink, taller screen", S, {1080, 1920}, ScreenMatchMode::Shrink, 0, 1080, 2400, 1.25f},
        {"shrink, half size", S, {1080, 1920}, ScreenMatchMode::Shrink, 0, 540, 960, 0.5f},
        // The landscape UI root: 1920 x 1080 matched to the height.
        {"height match, 2400 x 1080", S, {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 1, 2400, 1080, 1},
        {"height match, 1600 x 720", S, {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 1, 1600, 720, 720.0f / 1080},
        {"height match, 960 x 540", S, {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 1, 960, 540, 0.5f},
        {"width match, 2400 x 1080", S, {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0, 2400, 1080, 1.25f},
        // Halfway blends in log space: the geometric mean of the two ratios.
        {"half match, 2400 x 1080", S, {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2400, 1080,
            std::sqrt(1.25f)},
        {"half match, 3840 x 540", S, {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 3840, 540, 1},
        {"constant pixel size", CanvasScaleMode::ConstantPixelSize, {1920, 1080}, ScreenMatchMode::Expand, 0, 2400,
            1080, 1},
    };
    for (auto& c : cases) {
        CanvasScaler s;
        s.uiScaleMode = c.mode;
        s.referenceResolution = c.reference;
        s.screenMatchMode = c.match;
        s.matchWidthOrHeight = c.matchValue;
        EXPECT_NEAR(s.ScaleFactorFor(c.width, c.height), c.expected, 1e-5) << c.name;
    }
}

TEST(Scaler, ConstantPixelSizeUsesItsOwnFactor) {
    CanvasScaler s;
    s.uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    s.scaleFactor = 2;
    EXPECT_FLOAT_EQ(s.ScaleFactorFor(1080, 1920), 2);
}

TEST(Scaler, CanvasCoversTheScreenInReferenceUnits) {
    TestEngine engine(UIConfig(1600, 720));
    auto& root = MakeCanvas(
        engine, "UIRoot", {.reference = {1920, 1080}, .match = ScreenMatchMode::MatchWidthOrHeight, .matchValue = 1});
    auto& canvas = *root.GetComponent<eng::Canvas>();
    EXPECT_NEAR(canvas.ScaleFactor(), 720.0f / 1080, 1e-5);
    EXPECT_TRUE(RectNear(canvas.CanvasRect(), {0, 0, 2400, 1080}));

    // A nested canvas takes its root's factor.
    auto& inner = engine.CreateObject("Inner", &root);
    inner.AddComponent<eng::RectTransform>();
    EXPECT_NEAR(inner.AddComponent<eng::Canvas>().ScaleFactor(), 720.0f / 1080, 1e-5);

    // Without a scaler, one reference unit is one pixel.
    auto& bare = engine.CreateObject("Bare");
    EXPECT_FLOAT_EQ(bare.AddComponent<eng::Canvas>().ScaleFactor(), 1);
}
