// The UI ray caster: the topmost graphic by drawing order wins; what cannot be hit is
// passed through.
#include <gtest/gtest.h>

#include <functional>

#include "UITree.h"
#include "engine/core/Objects.h"

using eng::Rect;
using eng::SceneObject;
using eng::Vec2;

namespace {

// Reference point (origin bottom left, scale 1 on 1080 x 1920) to screen pixels.
Vec2 At(float x, float y) { return {x, 1920 - y}; }

std::string HitName(TestEngine& engine, Vec2 screen) {
    SceneObject* o = eng::RaycastUI(engine, screen).object;
    return o ? o->Name() : "nothing";
}

eng::Camera& MakeCamera(TestEngine& engine, std::string name, float depth) {
    auto& cam = engine.CreateObject(std::move(name)).AddComponent<eng::Camera>();
    cam.depth = depth;
    return cam;
}

}  // namespace

TEST(Raycast, LaterSiblingsAndChildrenAreOnTop) {
    TestEngine engine(UIConfig());
    auto& root = MakeCanvas(engine, "UIRoot");
    MakeImage(root, "First", {0, 0, 600, 600});
    auto& second = MakeImage(root, "Second", {300, 300, 600, 600});
    MakeImage(second, "Inner", {250, 250, 100, 100});  // (550, 550) to (650, 650) on the canvas

    EXPECT_EQ(HitName(engine, At(100, 100)), "First");
    EXPECT_EQ(HitName(engine, At(450, 450)), "Second");
    EXPECT_EQ(HitName(engine, At(600, 600)), "Inner");
    EXPECT_EQ(HitName(engine, At(1000, 1000)), "nothing");
}

TEST(Raycast, CanvasesByCameraDepthThenSortingOrder) {
    TestEngine engine(UIConfig());
    auto& high = MakeCamera(engine, "HighCamera", 5);
    auto& low = MakeCamera(engine, "LowCamera", 0);
    auto& onHigh = MakeCanvas(engine, "OnHigh", {.sortingOrder = 0, .camera = &high});
    auto& onLow100 = MakeCanvas(engine, "OnLow100", {.sortingOrder = 100, .camera = &low});
    auto& onLow50 = MakeCanvas(engine, "OnLow50", {.sortingOrder = 50, .camera = &low});
    for (SceneObject* c : {&onHigh, &onLow100, &onLow50}) MakeImage(*c, c->Name() + "Image", {0, 0, 1080, 1920});

    // The deeper camera draws later, whatever the sorting orders.
    EXPECT_EQ(HitName(engine, At(10, 10)), "OnHighImage");
    // A canvas whose camera is off is drawn over every camera.
    high.SetEnabled(false);
    EXPECT_EQ(HitName(engine, At(10, 10)), "OnHighImage");
    onHigh.SetActive(false);
    EXPECT_EQ(HitName(engine, At(10, 10)), "OnLow100Image");
    onLow100.GetComponent<eng::Canvas>()->sortingOrder = 10;
    EXPECT_EQ(HitName(engine, At(10, 10)), "OnLow50Image");
    // Overlay canvases come after every camera, even with a low sorting order.
    auto& overlay = MakeCanvas(engine, "Overlay", {.sortingOrder = -100});
    MakeImage(overlay, "OverlayImage", {0, 0, 100, 100});
    EXPECT_EQ(HitName(engine, At(10, 10)), "OverlayImage");
    EXPECT_EQ(HitName(engine, At(500, 500)), "OnLow50Image");
}

TEST(Raycast, WhatCannotBeHitIsPassedThrough) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& cover)> change;
        const char* expected;
    };
    std::vector<Case> cases{
        {"a plain image", [](SceneObject&) {}, "Cover"},
        {"a hidden image", [](SceneObject& o) { o.SetActive(false); }, "Below"},
        {"an image under a hidden parent", [](SceneObject& o) { o.Parent()->SetActive(false); }, "Below"},
        {"not a ray target", [](SceneObject& o) { o.GetComponent<eng::Image>()->raycastTarget = false; }, "Below"},
        {"a switched-off image", [](SceneObject& o) { o.GetComponent<eng::Image>()->SetEnabled(false); }, "Below"},
        {"under a group that lets rays through",
            [](SceneObject& o) { o.Parent()->AddComponent<eng::CanvasGroup>().SetBlocksRaycasts(false); }, "Below"},
        {"under a locked group that blocks (a paused panel)",
            [](SceneObject& o) { o.Parent()->AddComponent<eng::CanvasGroup>().SetInteractable(false); }, "Cover"},
        // Ray blocking, not alpha, decides: a faded-out panel that still blocks swallows taps.
        {"under a transparent group that blocks",
            [](SceneObject& o) { o.Parent()->AddComponent<eng::CanvasGroup>().SetAlpha(0); }, "Cover"},
        {"a fully transparent colour", [](SceneObject& o) { o.GetComponent<eng::Image>()->color.a = 0; }, "Cover"},
        {"being destroyed this frame", [](SceneObject& o) { eng::Objects::Destroy(o); }, "Below"},
    };
    for (auto& c : cases) {
        TestEngine engine(UIConfig());
        auto& root = MakeCanvas(engine, "UIRoot");
        MakeImage(root, "Below", {0, 0, 500, 500});
        auto& panel = MakeStretched(root, "Panel");
        auto& cover = MakeImage(panel, "Cover", {0, 0, 500, 500});
        c.change(cover);
        EXPECT_EQ(HitName(engine, At(250, 250)), c.expected) << c.name;
    }
}

// The ray caster keeps what it found in the tree between taps; what changes the tree
// between them must be hit (or passed through) at the next tap.
TEST(Raycast, FollowsTheTreeFromTapToTap) {
    TestEngine engine(UIConfig());
    auto& root = MakeCanvas(engine, "UIRoot");
    MakeImage(root, "Below", {0, 0, 500, 500});
    auto& cover = MakeImage(root, "Cover", {0, 0, 500, 500});
    cover.SetActive(false);
    auto& elsewhere = MakeImage(root, "Elsewhere", {600, 600, 200, 200});
    auto& hidden = MakeStretched(root, "Hidden");
    hidden.SetActive(false);
    for (int tap = 0; tap < 3; ++tap) {
        engine.Step();
        EXPECT_EQ(HitName(engine, At(250, 250)), "Below");
    }
    cover.SetActive(true);
    EXPECT_EQ(HitName(engine, At(250, 250)), "Cover");
    cover.SetParent(&hidden, false);
    EXPECT_EQ(HitName(engine, At(250, 250)), "Below");
    elsewhere.GetRectTransform()->SetAnchoredPosition({250, 250});
    EXPECT_EQ(HitName(engine, At(250, 250)), "Elsewhere");
    auto& overlay = MakeCanvas(engine, "Overlay", {.sortingOrder = 1});
    MakeImage(overlay, "Top", {0, 0, 500, 500});
    EXPECT_EQ(HitName(engine, At(250, 250)), "Top");
    overlay.GetComponent<eng::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(HitName(engine, At(250, 250)), "Elsewhere");
    // A screen half the size: the same reference point lies at half the pixels.
    engine.GetScreen().SetSize(540, 960);
    EXPECT_EQ(HitName(engine, {125, 960 - 125}), "Elsewhere");
    EXPECT_EQ(HitName(engine, {125, 960 - 40}), "Below");
}

TEST(Raycast, TextsAreNoRayTargetsUnlessAsked) {
    TestEngine engine(UIConfig());
    auto& root = MakeCanvas(engine, "UIRoot");
    MakeImage(root, "Below", {0, 0, 500, 500});
    auto& label = MakeRect(root, "Label", {0, 0, 500, 500});
    auto& text = label.AddComponent<eng::Text>();
    text.SetText("Hello");
    EXPECT_EQ(HitName(engine, At(250, 250)), "Below");
    text.raycastTarget = true;
    EXPECT_EQ(HitName(engine, At(250, 250)), "Label");
}

TEST(Raycast, OnlyCanvasesWithARaycasterThatAreOn) {
    TestEngine engine(UIConfig());
    auto& below = MakeCanvas(engine, "BelowCanvas", {.sortingOrder = 0});
    MakeImage(below, "Below", {0, 0, 500, 500});
    auto& deaf = MakeCanvas(engine, "DeafCanvas", {.sortingOrder = 1, .raycaster = false});
    MakeImage(deaf, "Deaf", {0, 0, 500, 500});
    EXPECT_EQ(HitName(engine, At(250, 250)), "Below");

    deaf.AddComponent<eng::GraphicRaycaster>();
    EXPECT_EQ(HitName(engine, At(250, 250)), "Deaf");
    deaf.GetComponent<eng::GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(HitName(engine, At(250, 250)), "Below");
    below.GetComponent<eng::Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitName(engine, At(250, 250)), "nothing");

    // A UI rectangle outside any canvas is never hit.
    auto& loose = engine.CreateObject("Loose");
    auto& rt = loose.AddComponent<eng::RectTransform>();
    rt.offsetMin = {-5000, -5000};
    rt.offsetMax = {5000, 5000};
    loose.AddComponent<eng::Image>();
    EXPECT_EQ(HitName(engine, At(250, 250)), "nothing");
}

TEST(Raycast, FollowsTheScaledLayout) {
    // Landscape root matched to the height on a 1600 x 720 screen: 2/3 pixel per reference unit.
    TestEngine engine(UIConfig(1600, 720));
    auto& root = MakeCanvas(engine, "UIRoot",
        {.reference = {1920, 1080}, .match = eng::ScreenMatchMode::MatchWidthOrHeight, .matchValue = 1});
    MakeImage(root, "Box", {300, 300, 300, 150});  // pixels x 200..400, y from the top 420..520
    EXPECT_EQ(HitName(engine, {210, 430}), "Box");
    EXPECT_EQ(HitName(engine, {390, 510}), "Box");
    EXPECT_EQ(HitName(engine, {410, 510}), "nothing");
    EXPECT_EQ(HitName(engine, {390, 530}), "nothing");
    EXPECT_EQ(HitName(engine, {390, 410}), "nothing");
}
