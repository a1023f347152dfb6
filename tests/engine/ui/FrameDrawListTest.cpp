// What a frame shows, in order: cameras by depth with their clears, sprites and canvases,
// then the canvases over every camera.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/ui/RectMatchers.h"
#include "tests/engine/ui/UITree.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/support/TestEngine.h"

using eng::Camera;
using eng::CameraClearFlags;
using eng::DrawItem;
using eng::SceneObject;

namespace {

// Turns a draw list into short lines such as "clear CamA" or "text Label", so that a test can
// compare order and kind in one go. Positions and colours are left out and checked apart. A kind
// that is neither clear nor text reads as "sprite", and an item without an object reads as "?".
std::vector<std::string> Describe(const std::vector<DrawItem>& items) {
    std::vector<std::string> out;
    for (auto& i : items) {
        const char* kind = i.kind == DrawItem::Kind::Clear ? "clear "
            : i.kind == DrawItem::Kind::Text               ? "text "
                                                           : "sprite ";
        out.push_back(kind + (i.object ? i.object->Name() : std::string("?")));
    }
    return out;
}

// Makes an object with a camera that draws the layers in the mask. The component is returned, so a
// caller can switch off either the camera itself or, through Owner(), the whole object.
Camera& MakeCamera(TestEngine& engine, std::string name, float depth, CameraClearFlags flags, unsigned mask) {
    auto& cam = engine.CreateObject(std::move(name)).AddComponent<Camera>();
    cam.depth = depth;
    cam.clearFlags = flags;
    cam.cullingMask = mask;
    return cam;
}

// Makes an object with a sprite renderer. The picture does not matter to the order tests, but a
// renderer without one draws nothing, so a sprite is loaded by default.
eng::SpriteRenderer& MakeSprite(TestEngine& engine, std::string name, int sortingOrder, const char* sprite = "UI/Dot") {
    auto& r = engine.CreateObject(std::move(name)).AddComponent<eng::SpriteRenderer>();
    r.SetSprite(engine.GetResources().Load<eng::Sprite>(sprite));
    r.sortingOrder = sortingOrder;
    return r;
}

}  // namespace

TEST(DrawList, CamerasByDepthThenSpritesThenTheirCanvasesThenOverlays) {
    TestEngine engine(UIConfig());
    // Two masks with no layer in common: CamA sees S1 to S3, CamB sees S4, and CamC, with all the
    // bits set, sees all four.
    const unsigned defaultLayer = eng::Layers::Mask({"Default"}), uiLayer = eng::Layers::Mask({"UI"});
    // The cameras are made in the order of depths 5, -1, 2 and must come out as -1, 2, 5, so the
    // order of making them cannot pass for the order of depth.
    auto& camB = MakeCamera(engine, "CamB", 5, CameraClearFlags::SolidColor, uiLayer);
    auto& camA = MakeCamera(engine, "CamA", -1, CameraClearFlags::Skybox, defaultLayer);
    MakeCamera(engine, "CamC", 2, CameraClearFlags::Depth, ~0u);
    // CamD and CamE have depths between CamA and CamC and clear to a colour, so either would add
    // items if it were drawn. One has its component switched off, the other its object.
    auto& camD = MakeCamera(engine, "CamD", 0, CameraClearFlags::SolidColor, ~0u);
    camD.SetEnabled(false);
    MakeCamera(engine, "CamE", 1, CameraClearFlags::SolidColor, ~0u).Owner().SetActive(false);
    camB.backgroundColor = eng::Color::FromHex(0xFF8FAB);

    MakeSprite(engine, "S1", 2);
    MakeSprite(engine, "S2", 0);
    MakeSprite(engine, "S3", 2);  // same order as S1: tree order decides
    MakeSprite(engine, "S4", 0).Owner().SetLayer(eng::Layers::NameToLayer("UI"));
    // The last three must not show up: one has no sprite, one an inactive object and one a
    // renderer switched off. They share order 0 with S2, so they would turn up next to it.
    MakeSprite(engine, "NoSprite", 0).SetSprite(nullptr);
    MakeSprite(engine, "Hidden", 0).Owner().SetActive(false);
    MakeSprite(engine, "Off", 0).SetEnabled(false);

    // OnA2 has the lower order of CamA's two canvases and comes first, although it is made second.
    // OnD belongs to a camera that is switched off, so it is drawn as an overlay instead of being
    // lost, after Overlay because 0 is above -5.
    for (auto [name, camera, order] : std::vector<std::tuple<const char*, Camera*, int>>{
             {"OnB", &camB, 0}, {"OnA", &camA, 5}, {"OnA2", &camA, 1}, {"Overlay", nullptr, -5}, {"OnD", &camD, 0}}) {
        auto& canvas = MakeCanvas(engine, name, {.sortingOrder = order, .camera = camera});
        MakeImage(canvas, std::string(name) + "Image", {0, 0, 100, 100});
    }

    std::vector<DrawItem> items;
    BuildDrawList(engine, items);
    // A canvas is drawn once, with its own camera: CamC sees all layers but repeats neither OnA
    // nor OnB. Sprites are drawn again for each camera that sees them, so S1 to S4 all appear
    // twice.
    EXPECT_EQ(Describe(items),
        (std::vector<std::string>{
            "clear CamA", "sprite S2", "sprite S1", "sprite S3", "sprite OnA2Image", "sprite OnAImage", "sprite S2",
            "sprite S4", "sprite S1", "sprite S3",  // CamC: no clear, every layer
            "clear CamB", "sprite S4", "sprite OnBImage", "sprite OverlayImage",
            "sprite OnDImage",  // over every camera, by sorting order
        }));
    // CamA clears to its background colour here, although its flag is Skybox.
    EXPECT_EQ(items[0].color, camA.backgroundColor);
    EXPECT_TRUE(RectNear(items[0].screen, {0, 0, 1080, 1920}));
    // Item 10 is CamB's clear: six items belong to CamA (0 to 5) and four to CamC (6 to 9).
    EXPECT_EQ(items[10].color, camB.backgroundColor);
}

TEST(DrawList, SpritesArePlacedByTheCamerasProjection) {
    // Orthographic size 5 on a 1920 pixel high screen: 192 pixels a world unit. The banner
    // is 200 x 100 pixels at 100 pixels a unit: 2 x 1 units, 384 x 192 pixels.
    auto pivoted = [](eng::Vec2 pivot, float ppu = 100, int w = 200, int h = 100) {
        // Builds a sprite in memory, with no resource behind it. The pivot is a fraction of the
        // sprite's size, with {0, 0} at the lower left, and by default the size is that of the
        // banner above.
        auto s = std::make_shared<eng::Sprite>();
        s->width = w;
        s->height = h;
        s->pivot = pivot;
        s->pixelsPerUnit = ppu;
        return s;
    };
    struct Case {
        const char* name;
        eng::SpritePtr sprite;
        eng::Vec3 position, scale;
        float degrees;
        eng::Vec3 cameraPosition;
        float cameraDegrees;
        // The rectangle as it is before turning, in screen pixels from the top left. The turn is
        // given apart, in degrees, and is made about the centre of the rectangle.
        eng::Rect expected;
        float expectedRotation;
    };
    // World y goes up and screen y goes down. For "moved", {1, 2} puts the centre at 540 + 192 =
    // 732 and 960 - 384 = 576, so the corner is 732 - 192 = 540 and 576 - 96 = 480. For "turned
    // about its lower left", the centre lies {1, 0.5} units from the pivot, which a quarter turn
    // makes {-0.5, 1}: 444 and 768 on the screen, so the corner is 252 and 672. Turning the camera
    // by 90 moves the picture the other way, hence -90.
    std::vector<Case> cases{
        {"centred", pivoted({0.5f, 0.5f}), {0, 0, 0}, {1, 1, 1}, 0, {}, 0, {348, 864, 384, 192}, 0},
        {"moved", pivoted({0.5f, 0.5f}), {1, 2, 0}, {1, 1, 1}, 0, {}, 0, {540, 480, 384, 192}, 0},
        {"scaled", pivoted({0.5f, 0.5f}), {0, 0, 0}, {2, 0.5f, 1}, 0, {}, 0, {156, 912, 768, 96}, 0},
        {"half the pixels a unit", pivoted({0.5f, 0.5f}, 50, 100, 50), {0, 0, 0}, {1, 1, 1}, 0, {}, 0,
            {348, 864, 384, 192}, 0},
        {"camera moved", pivoted({0.5f, 0.5f}), {0, 0, 0}, {1, 1, 1}, 0, {1, 0, -10}, 0, {156, 864, 384, 192}, 0},
        {"pivot at the lower left", pivoted({0, 0}), {0, 0, 0}, {1, 1, 1}, 0, {}, 0, {540, 768, 384, 192}, 0},
        {"turned about its centre", pivoted({0.5f, 0.5f}), {0, 0, 0}, {1, 1, 1}, 90, {}, 0, {348, 864, 384, 192}, 90},
        {"turned about its lower left", pivoted({0, 0}), {0, 0, 0}, {1, 1, 1}, 90, {}, 0, {252, 672, 384, 192}, 90},
        {"camera turned", pivoted({0.5f, 0.5f}), {1, 0, 0}, {1, 1, 1}, 0, {}, 90, {348, 1056, 384, 192}, -90},
        {"mirrored", pivoted({0.5f, 0.5f}), {0, 0, 0}, {-1, 1, 1}, 0, {}, 0, {348, 864, 384, 192}, 0},
    };
    for (auto& c : cases) {
        TestEngine engine(UIConfig());
        // Clearing nothing adds no clear item, so the sprite is the one item in the list.
        auto& cam = MakeCamera(engine, "Main", 0, CameraClearFlags::Nothing, ~0u);
        cam.GetTransform().localPosition = c.cameraPosition;
        cam.GetTransform().localRotation = eng::Quat::FromEulerZ(c.cameraDegrees);
        auto& r = engine.CreateObject("Thing").AddComponent<eng::SpriteRenderer>();
        r.SetSprite(c.sprite);
        r.color = eng::Color::FromHex(0x9BE3B5);
        auto& t = r.GetTransform();
        t.localPosition = c.position;
        t.localScale = c.scale;
        t.localRotation = eng::Quat::FromEulerZ(c.degrees);

        std::vector<DrawItem> items;
        BuildDrawList(engine, items);
        // Stops here on a wrong count, as item 0 is read below.
        ASSERT_EQ(items.size(), 1u) << c.name;
        EXPECT_TRUE(RectNear(items[0].screen, c.expected)) << c.name;
        EXPECT_NEAR(items[0].rotation, c.expectedRotation, 1e-3) << c.name;
        // The item points at the very sprite that was set, not at a copy.
        EXPECT_EQ(items[0].sprite, c.sprite.get()) << c.name;
        EXPECT_EQ(items[0].color, r.color) << c.name;
    }
}

TEST(DrawList, CanvasTreesDrawDepthFirstWithGroupAlpha) {
    // Landscape root matched to the height on 1600 x 720: 2/3 pixel a reference unit.
    TestEngine engine(UIConfig(1600, 720));
    // Only the height counts: 720 / 1080 = 2/3, which makes the canvas 2400 x 1080 reference
    // units.
    auto& root = MakeCanvas(engine, "UIRoot",
        {.reference = {1920, 1080}, .match = eng::ScreenMatchMode::MatchWidthOrHeight, .matchValue = 1});
    auto& panel = MakeStretched(root, "Panel");
    panel.AddComponent<eng::Image>();
    // Halves the alpha of everything drawn below the panel, and of the panel's own image too.
    panel.AddComponent<eng::CanvasGroup>().SetAlpha(0.5f);
    auto& a = MakeImage(panel, "A", {0, 0, 300, 150});
    // The image's own 0.8 times the group's 0.5 gives the 0.4 checked below; red, green and blue
    // stay as they are.
    a.GetComponent<eng::Image>()->color = {1, 0, 0, 0.8f};
    auto& label = MakeStretched(a, "Label");
    auto& text = label.AddComponent<eng::Text>();
    text.SetText("你好");
    text.fontSize = 60;
    text.alignment = eng::TextAlign::UpperLeft;
    // From here on some elements must be left out, each for its own reason: a component switched
    // off, an inactive object, a group with alpha 0, a child below such a group, and a colour with
    // alpha 0.
    MakeImage(panel, "Off", {0, 0, 100, 100}).GetComponent<eng::Image>()->SetEnabled(false);
    MakeImage(panel, "Hidden", {0, 0, 100, 100}).SetActive(false);
    auto& faded = MakeImage(panel, "Faded", {0, 0, 100, 100});
    faded.AddComponent<eng::CanvasGroup>().SetAlpha(0);
    MakeImage(faded, "UnderFaded", {0, 0, 100, 100});
    MakeImage(panel, "Clear", {0, 0, 100, 100}).GetComponent<eng::Image>()->color.a = 0;
    auto& banner = MakeImage(panel, "Banner", {900, 100, 600, 600});
    banner.GetComponent<eng::Image>()->SetSprite(engine.GetResources().Load<eng::Sprite>("UI/Banner"));
    // Without this the picture would fill its square of 600 units; with it the 2:1 shape is kept
    // and half the height stays empty.
    banner.GetComponent<eng::Image>()->preserveAspect = true;
    // A text with no string set adds no item.
    MakeRect(panel, "EmptyText", {0, 0, 100, 100}).AddComponent<eng::Text>();
    // Comes after all the elements left out, to show that skipping them does not end the walk
    // through the panel's children.
    MakeImage(panel, "Last", {0, 0, 100, 100});

    std::vector<DrawItem> items;
    BuildDrawList(engine, items);
    ASSERT_EQ(Describe(items),
        (std::vector<std::string>{"sprite Panel", "sprite A", "text Label", "sprite Banner", "sprite Last"}));

    EXPECT_EQ(items[0].sprite, nullptr);  // no sprite: a flat rectangle
    EXPECT_TRUE(RectNear(items[0].screen, {0, 0, 1600, 720}));
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    // 300 x 150 units at 2/3 are 200 x 100 pixels; the box stands on the bottom edge, so its top
    // is at 720 - 100 = 620.
    EXPECT_TRUE(RectNear(items[1].screen, {0, 620, 200, 100}));
    EXPECT_EQ(items[1].color, (eng::Color{1, 0, 0, 0.4f}));
    EXPECT_EQ(items[2].text, &text.GetText());  // the text itself, not a copy
    // The font size is scaled like the rectangles: 60 x 2/3 = 40.
    EXPECT_FLOAT_EQ(items[2].fontSize, 40);
    EXPECT_EQ(items[2].align, eng::TextAlign::UpperLeft);
    EXPECT_FLOAT_EQ(items[2].color.a, 0.5f);
    // A 2:1 sprite kept in shape inside a 400 pixel square, centred by the pivot.
    EXPECT_TRUE(RectNear(items[3].screen, {600, 720 - 700 * 2 / 3.0f + 100, 400, 200}));
    // Must hold before the next line reads the path through this pointer.
    ASSERT_NE(items[3].sprite, nullptr);
    EXPECT_EQ(items[3].sprite->Path(), "UI/Banner");

    // Switched-off canvases draw nothing.
    root.GetComponent<eng::Canvas>()->SetEnabled(false);
    // The same vector is passed again with five items in it and must come back empty, so building
    // a list replaces the old contents and does not add to them.
    BuildDrawList(engine, items);
    EXPECT_TRUE(items.empty());
}

TEST(DrawList, NestedCanvasesDrawInsideTheirRoot) {
    TestEngine engine(UIConfig());
    auto& outer = MakeCanvas(engine, "Outer", {.sortingOrder = 0});
    MakeImage(outer, "First", {0, 0, 100, 100});
    auto& nested = MakeStretched(outer, "Nested");
    // Far below the other orders, yet without effect: a canvas inside another is drawn at its
    // place in the tree, between First and Second.
    nested.AddComponent<eng::Canvas>().sortingOrder = -50;
    MakeImage(nested, "Inside", {0, 0, 100, 100});
    MakeImage(outer, "Second", {0, 0, 100, 100});
    // This one is a root canvas, so its -1 does count and puts it before Outer, although it was
    // made later.
    auto& other = MakeCanvas(engine, "Other", {.sortingOrder = -1});
    MakeImage(other, "Below", {0, 0, 100, 100});

    std::vector<DrawItem> items;
    BuildDrawList(engine, items);
    EXPECT_EQ(
        Describe(items), (std::vector<std::string>{"sprite Below", "sprite First", "sprite Inside", "sprite Second"}));
}

// The draw list keeps what it found in the tree (cameras, sprites, canvases) from frame to
// frame and leaves out subtrees faded out entirely; whatever changes the tree after such
// frames must show in the next one as it would in a fresh engine.
TEST(DrawList, FollowsEveryChangeAfterQuietFrames) {
    // The parts of the tree that a case may change, as references into the engine built for that
    // case.
    struct Scene {
        TestEngine& engine;
        SceneObject &root, &shown, &faded, &off, &second;
        eng::SpriteRenderer& bare;
    };
    struct Case {
        const char* name;
        // Runs once the quiet frames are over, straight before the list is built again.
        std::function<void(Scene&)> change;
        std::vector<std::string> expected;
    };
    // What the starting tree shows. Bare has no sprite, B is in a panel with alpha 0, Off is
    // inactive, and D is on a canvas that is switched off.
    const std::vector<std::string> before{"sprite A", "sprite C"};
    std::vector<Case> cases{
        {"nothing changes", [](Scene&) {}, before},
        {"an object switched on", [](Scene& s) { s.off.SetActive(true); }, {"sprite A", "sprite Off", "sprite C"}},
        {"a faded panel shown", [](Scene& s) { s.faded.GetComponent<eng::CanvasGroup>()->SetAlpha(1); },
            {"sprite A", "sprite B", "sprite C"}},
        {"an image moved out of a faded panel", [](Scene& s) { s.faded.Children()[0]->SetParent(&s.shown); },
            {"sprite A", "sprite B", "sprite C"}},
        {"an image moved into a faded panel", [](Scene& s) { s.shown.Children()[0]->SetParent(&s.faded); },
            {"sprite C"}},
        {"a group below a faded panel that ignores it",
            [](Scene& s) {
                // The panel above stays at alpha 0, but this new group starts afresh at alpha 1,
                // so B must show. A faded subtree can therefore not be skipped without regard to
                // groups in it that ignore their parents.
                auto& g = s.faded.Children()[0]->AddComponent<eng::CanvasGroup>();
                g.ignoreParentGroups = true;
            },
            {"sprite A", "sprite B", "sprite C"}},
        {"a canvas switched on", [](Scene& s) { s.second.GetComponent<eng::Canvas>()->SetEnabled(true); },
            {"sprite A", "sprite C", "sprite D"}},
        {"a canvas put below the other",
            [](Scene& s) {
                s.second.GetComponent<eng::Canvas>()->SetEnabled(true);
                // Changed from 1 to -1, so D moves from the end of the list to its start.
                s.second.GetComponent<eng::Canvas>()->sortingOrder = -1;
            },
            {"sprite D", "sprite A", "sprite C"}},
        {"an image added",
            [](Scene& s) {
                // Becomes the last child of Shown, so it is drawn after A but before C, which
                // comes later in the tree.
                MakeImage(s.shown, "New", {0, 0, 10, 10});
            },
            {"sprite A", "sprite New", "sprite C"}},
        {"an object destroyed",
            [](Scene& s) {
                s.engine.Destroy(*s.shown.Children()[0]);
                // Gives the engine a frame to carry out the destruction before the list is built.
                s.engine.Step();
            },
            {"sprite C"}},
        {"a sprite given to a renderer",
            [](Scene& s) { s.bare.SetSprite(s.engine.GetResources().Load<eng::Sprite>("UI/Dot")); },
            {"sprite Bare", "sprite A", "sprite C"}},
        {"a renderer switched off",
            [](Scene& s) {
                // The renderer needs a sprite first; without one it would draw nothing anyway, and
                // switching it off would prove nothing.
                s.bare.SetSprite(s.engine.GetResources().Load<eng::Sprite>("UI/Dot"));
                s.bare.SetEnabled(false);
            },
            before},
    };
    for (auto& c : cases) {
        TestEngine engine(UIConfig());
        // Needed for Bare, as sprites are drawn through a camera; it clears nothing, so it adds no
        // item of its own.
        MakeCamera(engine, "Main", 0, CameraClearFlags::Nothing, ~0u);
        auto& bare = engine.CreateObject("Bare").AddComponent<eng::SpriteRenderer>();
        auto& root = MakeCanvas(engine, "UIRoot");
        auto& shown = MakeStretched(root, "Shown");
        MakeImage(shown, "A", {0, 0, 100, 100});
        auto& faded = MakeStretched(root, "Faded");
        faded.AddComponent<eng::CanvasGroup>().SetAlpha(0);
        MakeImage(faded, "B", {0, 0, 100, 100});
        auto& off = MakeImage(root, "Off", {0, 0, 100, 100});
        off.SetActive(false);
        MakeImage(root, "C", {0, 0, 100, 100});
        auto& second = MakeCanvas(engine, "Second", {.sortingOrder = 1});
        second.GetComponent<eng::Canvas>()->SetEnabled(false);
        MakeImage(second, "D", {0, 0, 100, 100});
        // The values are matched to the fields by position, so the order here must stay that of
        // the struct.
        Scene scene{engine, root, shown, faded, off, second, bare};

        std::vector<DrawItem> items;
        // Several frames without a change, so that the list is working from what it kept when the
        // change comes.
        for (int frame = 0; frame < 3; ++frame) {
            engine.Step();
            BuildDrawList(engine, items);
        }
        // Checks the starting point first; if it were wrong, the comparison after the change would
        // mean little.
        ASSERT_EQ(Describe(items), before) << c.name;
        c.change(scene);
        // No Step comes in between, so the list has to notice the change by itself and cannot wait
        // for the next frame.
        BuildDrawList(engine, items);
        EXPECT_EQ(Describe(items), c.expected) << c.name;
    }
}

TEST(DrawList, FollowsMovesResizesAndTheScreenAfterQuietFrames) {
    TestEngine engine(UIConfig(1080, 1920));
    auto& root = MakeCanvas(engine, "UIRoot");  // 1080 x 1920 reference, expanded: 1 pixel a unit here
    // Placed in reference units from the lower left: the top edge is at 100 + 200 = 300, which on
    // the screen is 1920 - 300 = 1620 from the top.
    auto& image = MakeImage(root, "A", {100, 100, 200, 200});
    std::vector<DrawItem> items;
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step();
        BuildDrawList(engine, items);
    }
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(RectNear(items[0].screen, {100, 1620, 200, 200}));

    auto& rt = *image.GetRectTransform();
    rt.SetAnchoredPosition(rt.AnchoredPosition() + eng::Vec2{50, 0});
    BuildDrawList(engine, items);
    EXPECT_TRUE(RectNear(items[0].screen, {150, 1620, 200, 200}));
    // The size grows about the pivot in the middle: the centre stays at x 250, so a width of 400
    // reaches from 50 to 450.
    rt.SetSizeDelta({400, 200});
    BuildDrawList(engine, items);
    EXPECT_TRUE(RectNear(items[0].screen, {50, 1620, 400, 200}));
    // Half the pixels: the canvas scales by one half.
    engine.GetScreen().SetSize(540, 960);
    // Nothing in the tree was touched this time; the new screen size alone must make the kept
    // rectangles be worked out again.
    BuildDrawList(engine, items);
    // The last rectangle, {50, 1620, 400, 200}, with all four values halved.
    EXPECT_TRUE(RectNear(items[0].screen, {25, 810, 200, 100}));
}
