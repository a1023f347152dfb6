// Aspect ratio fitters: a rectangle kept in its shape at screens of other shapes, the
// same wherever the UI is laid out (drawn, hit by taps, measured), and as a template
// file sets it.
#include <gtest/gtest.h>

#include "RectMatchers.h"
#include "UITree.h"
#include "engine/core/SceneFile.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/AspectRatioFitter.h"
#include "tests/support/Tap.h"
#include "tests/support/TestEngine.h"

using eng::AspectMode;
using eng::Rect;

namespace {

struct FitCase {
    const char* name;
    int width, height;  // the screen; the canvas is 1080 x 1920 reference units, expanded
    AspectMode mode;
    float ratio;
    eng::Vec2 pivot;
    bool stretched;  // placed over the whole canvas, else a 200 x 100 box at (100, 100)
    Rect expected;   // screen pixels, origin top left
};

TEST(AspectRatioFitter, ShapesTheRectangleAtScreenSizes) {
    const float third = 2048 - 1536 / 0.5625f;  // a 9:16 shape as wide as a 3:4 screen runs past it
    const FitCase cases[] = {
        {"envelops a taller screen: cut at the sides", 1080, 2400, AspectMode::EnvelopeParent, 0.5625f, {0.5f, 0.5f},
            true, {-135, 0, 1350, 2400}},
        {"envelops a wider screen: cut at the top and bottom", 1536, 2048, AspectMode::EnvelopeParent, 0.5625f,
            {0.5f, 0.5f}, true, {0, third / 2, 1536, 1536 / 0.5625f}},
        {"envelops from its pivot's corner", 1080, 2400, AspectMode::EnvelopeParent, 0.5625f, {0, 0}, true,
            {0, 0, 1350, 2400}},
        {"the reference shape is left as it is", 1080, 1920, AspectMode::EnvelopeParent, 0.5625f, {0.5f, 0.5f}, true,
            {0, 0, 1080, 1920}},
        {"fits in a taller screen: room above and below", 1080, 2400, AspectMode::FitInParent, 0.5625f, {0.5f, 0.5f},
            true, {0, 240, 1080, 1920}},
        {"fits in a wider screen: room at the sides", 1536, 2048, AspectMode::FitInParent, 0.5625f, {0.5f, 0.5f}, true,
            {(1536 - 2048 * 0.5625f) / 2, 0, 2048 * 0.5625f, 2048}},
        {"fits in the parent whatever its own box", 1080, 2400, AspectMode::FitInParent, 0.5625f, {0.5f, 0.5f}, false,
            {0, 240, 1080, 1920}},
        {"envelops from the parent's point at its pivot, not its own box's", 1080, 2400, AspectMode::EnvelopeParent,
            0.5625f, {1, 1}, false, {1080 - 1350, 0, 1350, 2400}},
        {"width controls height, about the pivot", 1080, 1920, AspectMode::WidthControlsHeight, 0.5f, {0.5f, 0.5f},
            false, {100, 1920 - 350, 200, 400}},
        {"width controls height, a wide shape from a bottom pivot", 1080, 1920, AspectMode::WidthControlsHeight, 4,
            {0.5f, 0}, false, {100, 1920 - 150, 200, 50}},
        {"height controls width, from a left pivot", 1080, 1920, AspectMode::HeightControlsWidth, 4, {0, 0.5f}, false,
            {100, 1920 - 200, 400, 100}},
        {"no mode: as placed", 1080, 2400, AspectMode::None, 0.5625f, {0.5f, 0.5f}, true, {0, 0, 1080, 2400}},
        {"no shape to keep: as placed", 1080, 2400, AspectMode::EnvelopeParent, 0, {0.5f, 0.5f}, true,
            {0, 0, 1080, 2400}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine(UIConfig(c.width, c.height));
        auto& root = MakeCanvas(engine, "UIRoot");
        auto& o = c.stretched ? MakeStretched(root, "Fitted") : MakeRect(root, "Fitted", {100, 100, 200, 100});
        o.GetRectTransform()->pivot = c.pivot;
        auto& fitter = o.AddComponent<eng::AspectRatioFitter>();
        fitter.aspectMode = c.mode;
        fitter.aspectRatio = c.ratio;
        EXPECT_TRUE(RectNear(eng::ScreenRectOf(o), c.expected, 0.05f));
    }
}

TEST(AspectRatioFitter, ABackdropIsDrawnHitAndSwitchedOffWhereItIsLaidOut) {
    TestEngine engine(UIConfig(1080, 2400));
    auto& root = MakeCanvas(engine, "UIRoot");
    MakeEventSystem(engine);
    auto backdrop = engine.GetResources().Load<eng::ObjectTemplate>("Templates/Backdrop");
    ASSERT_TRUE(backdrop);
    eng::SceneObject& instance = eng::SceneFile::Instantiate(engine, *backdrop->root, &root);
    auto* fitter = instance.GetComponent<eng::AspectRatioFitter>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_EQ(fitter->aspectMode, AspectMode::EnvelopeParent);
    EXPECT_FLOAT_EQ(fitter->aspectRatio, 0.5625f);

    // 9:16 over a 9:20 screen: as tall as the screen, 135 pixels past each side.
    std::vector<eng::DrawItem> items;
    eng::BuildDrawList(engine, items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(RectNear(items[0].screen, {-135, 0, 1350, 2400}));
    // Its children are placed in the enveloping rectangle: the sun's corner is 100 past
    // the backdrop's, so 35 inside the screen's right edge.
    EXPECT_TRUE(RectNear(items[1].screen, {1350 - 135 - 300, 100, 200, 200}));
    int clicks = 0;
    instance.FindChild("Sun")->GetComponent<eng::Button>()->onClick += [&clicks] { ++clicks; };
    TapAt(engine, {1350 - 135 - 200, 200});
    EXPECT_EQ(clicks, 1) << "hit where it is drawn";

    fitter->SetEnabled(false);
    EXPECT_TRUE(RectNear(eng::ScreenRectOf(instance), {0, 0, 1080, 2400})) << "a switched-off fitter leaves it placed";
}

}  // namespace
