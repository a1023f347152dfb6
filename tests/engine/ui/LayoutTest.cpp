// UI rectangles to screen rectangles: anchors, offsets, pivots and edge insets, at several
// screen sizes and scale factors.
#include <gtest/gtest.h>

#include <functional>

#include "RectMatchers.h"
#include "UITree.h"

using eng::Rect;
using eng::RectEdge;
using eng::RectTransform;
using eng::ScreenMatchMode;

namespace {

// One placement on one screen. The function gets a newly added rectangle with its default values,
// and the result is compared in pixels.
struct LayoutCase {
    const char* name;
    int width, height;
    CanvasOptions canvas;
    std::function<void(RectTransform&)> place;
    Rect expected;  // screen pixels, origin top left
};

// Expanding takes the smaller of the two ratios of screen to reference, so the whole reference
// area fits and the canvas grows in the other direction. On 1080 x 2400 the ratios are 1 and 1.25:
// the scale stays 1 and the canvas becomes 2400 units high.
const CanvasOptions kPortrait{};  // 1080 x 1920, expand
// A match value of 1 goes by the height alone: the scale is 1 on a 2400 x 1080 screen and 2/3 on
// 1600 x 720.
const CanvasOptions kLandscape{
    .reference = {1920, 1080}, .match = ScreenMatchMode::MatchWidthOrHeight, .matchValue = 1};

// Sets both corners: an anchor is a fraction of the parent, and the offset is added to it in
// units, with y going up. With anchors {0, 0} and {1, 1} and offsets {10, 20} and {-30, -40} on
// 1080 x 1920, the box reaches from 10 to 1050 and from 20 to 1880, so on the screen its top is at
// 1920 - 1880 = 40.
void Anchored(RectTransform& rt, eng::Vec2 amin, eng::Vec2 amax, eng::Vec2 omin, eng::Vec2 omax) {
    rt.anchorMin = amin;
    rt.anchorMax = amax;
    rt.offsetMin = omin;
    rt.offsetMax = omax;
}

// Both anchors are in the parent's top right corner, so the size, 160 x 120, comes from the
// offsets alone and the badge keeps its distance of 40 and 30 units from the edges.
void TopRightBadge(RectTransform& rt) { Anchored(rt, {1, 1}, {1, 1}, {-200, -150}, {-40, -30}); }

// The whole-canvas layer rectangles of the UI roots: two edge placements, then stretched anchors.
void LayerRect(RectTransform& rt) {
    // Each call settles one axis, here with no inset and no size.
    rt.SetInsetAndSizeFromParentEdge(RectEdge::Left, 0, 0);
    rt.SetInsetAndSizeFromParentEdge(RectEdge::Top, 0, 0);
    // The offsets stay at zero when the anchors move, so the rectangle now fills its parent. This
    // has to come after the edge placements, which set the position along their axes themselves.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
}

}  // namespace

TEST(Layout, RectanglesAtScreenSizes) {
    // The first case leaves the rectangle untouched and so fixes the defaults: 100 x 100 units,
    // centred in the parent. Half of 1080 less 50 is 490, and half of 1920 less 50 is 910.
    std::vector<LayoutCase> cases{
        {"default centred square", 1080, 1920, kPortrait, [](RectTransform&) {}, {490, 910, 100, 100}},
        {"stretched with insets", 1080, 1920, kPortrait,
            [](RectTransform& rt) {
                Anchored(rt, {0, 0}, {1, 1}, {10, 20}, {-30, -40});
            },
            {10, 40, 1040, 1860}},
        {"top-right badge", 1080, 1920, kPortrait, TopRightBadge, {880, 30, 160, 120}},
        {"top-right badge at half size", 540, 960, kPortrait, TopRightBadge, {440, 15, 80, 60}},
        {"top-right badge on a taller screen", 1080, 2400, kPortrait, TopRightBadge, {880, 30, 160, 120}},
        {"centred square on a taller screen", 1080, 2400, kPortrait, [](RectTransform&) {}, {490, 1150, 100, 100}},
        {"top-right badge on a wide screen", 2400, 1080, kPortrait, TopRightBadge,
            // expand picks 1080/1920: the canvas is 4266.7 x 1920 reference units
            {(4266.667f - 200) * 0.5625f, 30 * 0.5625f, 160 * 0.5625f, 120 * 0.5625f}},
        {"bottom-left box, landscape 1600 x 720", 1600, 720, kLandscape,
            [](RectTransform& rt) {
                // At 2/3 pixel a unit, x from 30 to 330 becomes 20 to 220, and the top at 210
                // units becomes 720 - 140 = 580.
                Anchored(rt, {0, 0}, {0, 0}, {30, 60}, {330, 210});
            },
            {20, 580, 200, 100}},
        {"layer rectangle, landscape 2400 x 1080", 2400, 1080, kLandscape, LayerRect, {0, 0, 2400, 1080}},
        {"layer rectangle, landscape 1600 x 720", 1600, 720, kLandscape, LayerRect, {0, 0, 1600, 720}},
        {"layer rectangle, portrait 540 x 960", 540, 960, kPortrait, LayerRect, {0, 0, 540, 960}},
        {"left and bottom edges", 1080, 1920, kPortrait,
            [](RectTransform& rt) {
                // The inset is the distance from the named edge, and the size goes inwards from
                // there: the top edge is at 1920 - 100 - 50 = 1770.
                rt.SetInsetAndSizeFromParentEdge(RectEdge::Left, 40, 200);
                rt.SetInsetAndSizeFromParentEdge(RectEdge::Bottom, 100, 50);
            },
            {40, 1770, 200, 50}},
        {"right and top edges", 1080, 1920, kPortrait,
            [](RectTransform& rt) {
                rt.SetInsetAndSizeFromParentEdge(RectEdge::Right, 40, 200);
                rt.SetInsetAndSizeFromParentEdge(RectEdge::Top, 100, 50);
            },
            {840, 100, 200, 50}},
        {"right and top edges, landscape 1600 x 720", 1600, 720, kLandscape,
            [](RectTransform& rt) {
                // Inset and size are in reference units: 60 + 300 = 360 units are 240 pixels,
                // taken off the right edge.
                rt.SetInsetAndSizeFromParentEdge(RectEdge::Right, 60, 300);
                rt.SetInsetAndSizeFromParentEdge(RectEdge::Top, 30, 150);
            },
            {1600 - 240, 20, 200, 100}},
        {"size and position about a top-left pivot", 1080, 1920, kPortrait,
            [](RectTransform& rt) {
                // Anchor and pivot are both at the top left, so the position is the box's own top
                // left corner seen from the parent's: 50 to the right and 70 down, the minus sign
                // because y goes up.
                rt.anchorMin = rt.anchorMax = {0, 1};
                rt.pivot = {0, 1};
                rt.SetSizeDelta({300, 100});
                rt.SetAnchoredPosition({50, -70});
            },
            {50, 70, 300, 100}},
    };
    for (auto& c : cases) {
        TestEngine engine(UIConfig(c.width, c.height));
        auto& root = MakeCanvas(engine, "UIRoot", c.canvas);
        auto& box = engine.CreateObject("Box", &root);
        c.place(box.AddComponent<RectTransform>());
        EXPECT_TRUE(RectNear(eng::ScreenRectOf(box), c.expected)) << c.name;
    }
}

TEST(Layout, ChildrenArePlacedInTheirParentsRectangle) {
    TestEngine engine(UIConfig());
    auto& root = MakeCanvas(engine, "UIRoot");
    auto& bottomHalf = engine.CreateObject("BottomHalf", &root);
    // Anchored to the lower half with no offsets, so it is 1080 x 960 units and begins halfway
    // down the screen.
    Anchored(bottomHalf.AddComponent<RectTransform>(), {0, 0}, {1, 0.5f}, {0, 0}, {0, 0});
    auto& topOfHalf = engine.CreateObject("TopOfHalf", &bottomHalf);
    Anchored(topOfHalf.AddComponent<RectTransform>(), {0.5f, 1}, {0.5f, 1}, {-100, -80}, {100, 0});
    // An object without a UI rectangle passes its parent's rectangle through.
    auto& plain = engine.CreateObject("Plain", &bottomHalf);
    // Placed exactly like TopOfHalf but with Plain in between, so the two must end up with the
    // same rectangle.
    auto& underPlain = engine.CreateObject("UnderPlain", &plain);
    Anchored(underPlain.AddComponent<RectTransform>(), {0.5f, 1}, {0.5f, 1}, {-100, -80}, {100, 0});

    EXPECT_TRUE(RectNear(eng::ScreenRectOf(bottomHalf), {0, 960, 1080, 960}));
    EXPECT_TRUE(RectNear(eng::ScreenRectOf(topOfHalf), {440, 960, 200, 80}));
    EXPECT_TRUE(RectNear(eng::ScreenRectOf(plain), {0, 960, 1080, 960}));
    EXPECT_TRUE(RectNear(eng::ScreenRectOf(underPlain), {440, 960, 200, 80}));
    // The box TopOfHalf hangs from the half's top edge at 960 units, so its lower edge is at 960 -
    // 80 = 880; on the screen the same box has its top at 960.
    EXPECT_TRUE(RectNear(eng::UIRectOf(topOfHalf), {440, 880, 200, 80}));  // reference units, origin bottom left
    EXPECT_TRUE(RectNear(eng::ScreenRectOf(root), {0, 0, 1080, 1920}));
}

TEST(Layout, RectanglesFollowTheScreenSize) {
    TestEngine engine(UIConfig(1080, 1920));
    auto& root = MakeCanvas(engine, "UIRoot");
    auto& badge = engine.CreateObject("Badge", &root);
    TopRightBadge(badge.AddComponent<RectTransform>());
    EXPECT_TRUE(RectNear(eng::ScreenRectOf(badge), {880, 30, 160, 120}));
    // The badge is not touched again; the next call must use the new size, where the scale is one
    // half.
    engine.GetScreen().SetSize(540, 960);
    EXPECT_TRUE(RectNear(eng::ScreenRectOf(badge), {440, 15, 80, 60}));
}

TEST(Layout, ObjectsOutsideACanvasHaveNoScreenRectangle) {
    TestEngine engine(UIConfig());
    auto& loose = engine.CreateObject("Loose");
    auto& rt = loose.AddComponent<RectTransform>();
    rt.offsetMin = {0, 0};
    // A real size of 300 x 300, so the empty result below comes from the lack of a canvas and not
    // from an empty rectangle.
    rt.offsetMax = {300, 300};
    EXPECT_EQ(eng::ScreenRectOf(loose), Rect{});
    EXPECT_EQ(eng::FindCanvasOf(loose), nullptr);
}
