// The UI root under both frameworks' UI systems.
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITree.h"
#include "engine/core/Platform.h"

namespace {

// Checks what MakeUIRoot builds from its options and layer names, and what remains when it is
// called twice on one engine. ChildNames lists the children in order, so a single comparison
// catches a missing, extra or misplaced child. The second test steps a frame before counting
// roots, since a replaced root is only expected to be gone by then.
std::vector<std::string> ChildNames(const eng::SceneObject& o) {
    std::vector<std::string> out;
    for (auto* c : o.Children()) out.push_back(c->Name());
    return out;
}

TEST(UIRoot, ACanvasWithItsScalerRayCasterEventSystemAndStretchedLayers) {
    // Matching height gives a scale of 720 / 1080, so the canvas is 2400 x 1080 units, wider than
    // the 1920 of the reference. The stretched layers must follow the canvas, not the reference,
    // to fill the screen.
    TestEngine engine(UIConfig(1600, 720));
    eng::Canvas& canvas = eng::MakeUIRoot(engine,
        {.referenceResolution = {1920, 1080},
            .match = eng::ScreenMatchMode::MatchWidthOrHeight,
            .matchWidthOrHeight = 1,
            .sortingOrder = 7},
        {"BOTTOM", "TOP"});
    eng::SceneObject& root = canvas.Owner();
    EXPECT_EQ(root.Name(), "UIRoot");
    EXPECT_EQ(canvas.renderMode, eng::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.sortingOrder, 7);
    EXPECT_TRUE(root.GetComponent<eng::GraphicRaycaster>());
    auto* scaler = root.GetComponent<eng::CanvasScaler>();
    ASSERT_TRUE(scaler);
    EXPECT_EQ(scaler->uiScaleMode, eng::CanvasScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution, (eng::Vec2{1920, 1080}));
    EXPECT_EQ(scaler->screenMatchMode, eng::ScreenMatchMode::MatchWidthOrHeight);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1);
    EXPECT_EQ(root.Layer(), eng::Layers::NameToLayer("UI"));

    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"EventSystem", "BOTTOM", "TOP"})) << "later layers on top";
    eng::SceneObject* events = root.FindChild("EventSystem");
    EXPECT_TRUE(events->GetComponent<eng::EventSystem>());
    EXPECT_TRUE(events->GetComponent<eng::InputModule>());
    EXPECT_EQ(events->Layer(), 0) << "only the root goes on the UI layer";
    // 1600 x 720 against a 1080-high reference: the canvas is 1600 x 720 / (720 / 1080).
    for (const char* layer : {"BOTTOM", "TOP"})
        EXPECT_EQ(eng::ScreenRectOf(*root.FindChild(layer)), (eng::Rect{0, 0, 1600, 720})) << layer;
}

TEST(UIRoot, ALeftoverRootGoesAtTheEndOfTheFrame) {
    TestEngine engine(UIConfig());
    eng::SceneObject& first = eng::MakeUIRoot(engine, {.referenceResolution = {1080, 1920}}, {"MID"}).Owner();
    eng::SceneObject& second = eng::MakeUIRoot(engine, {.referenceResolution = {1080, 1920}}, {"MID"}).Owner();
    // This must come before the step: afterwards the first root is expected to be gone, and its
    // reference must not be used.
    EXPECT_NE(&first, &second);
    engine.Step();
    int roots = 0;
    // Each comparison adds 0 or 1. Counting is needed because Find returns a single object and
    // would not reveal a second root of the same name.
    for (auto* r : engine.Roots()) roots += r->Name() == "UIRoot";
    EXPECT_EQ(roots, 1);
    EXPECT_EQ(engine.Find("UIRoot"), &second);
}

}  // namespace
