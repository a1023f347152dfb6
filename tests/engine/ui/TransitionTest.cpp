// How buttons and toggles show that they are pressed or unavailable: the tint of what is
// drawn at and below them and a slight press-in, from the frame the finger comes down
// until it lifts or slides off; a faded tint while they cannot be used.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UITree.h"
#include "engine/core/SceneFile.h"
#include "engine/ui/FrameDrawList.h"
#include "tests/support/TestEngine.h"

using eng::Color;
using eng::DrawItem;
using eng::PointerEvent;
using eng::PointerInput;
using eng::SceneObject;
using eng::Vec2;

namespace {

Vec2 CentreOf(const SceneObject& o) { return eng::ScreenRectOf(o).Center(); }

struct Finger {
    PointerEvent::Kind kind;
    Vec2 at;
};
Finger Down(Vec2 at) { return {PointerEvent::Kind::Press, at}; }
Finger Slide(Vec2 at) { return {PointerEvent::Kind::Move, at}; }
Finger Up(Vec2 at) { return {PointerEvent::Kind::Release, at}; }

class PressedLook : public ::testing::Test {
protected:
    TestEngine engine{UIConfig()};
    SceneObject& root = MakeCanvas(engine, "UIRoot");
    int clicks = 0, otherClicks = 0;
    eng::Button& button = MakeButton(root, "Play", {100, 100, 200, 200}, clicks);
    eng::Button& other = MakeButton(root, "Other", {600, 100, 200, 200}, otherClicks);
    Vec2 on = CentreOf(button.Owner()), onOther = CentreOf(other.Owner()), away{1000, 200};
    std::vector<DrawItem> items;

    void SetUp() override {
        MakeEventSystem(engine, &root);
        // The label spans 50 to 150 inside a button 200 wide and high, so both share one centre.
        // That is why ExpectLook can ask the label to keep its centre although it shrinks about
        // the button's.
        MakeImage(button.Owner(), "Label", {50, 50, 100, 100});
        engine.Step();
    }
    // Each finger event in a frame of its own, as a hand gives them.
    void Play(const std::vector<Finger>& fingers) {
        for (const Finger& f : fingers) {
            PointerInput::Queue().push_back({f.kind, f.at});
            engine.Step();
        }
    }
    // Builds the draw list afresh on each call and returns a reference into the shared `items`,
    // which is good only until the next call. Throwing for a missing name fails the test with a
    // message, as there would be no item to refer to.
    const DrawItem& Drawn(const char* name) {
        eng::BuildDrawList(engine, items);
        for (const DrawItem& i : items)
            if (i.object && i.object->Name() == name) return i;
        throw std::runtime_error(std::string(name) + " is not drawn");
    }
};

void ExpectLook(const DrawItem& item, Color tint, float scale, const eng::Rect& layout, const std::string& what) {
    EXPECT_EQ(item.color, tint) << what;
    EXPECT_NEAR(item.screen.width, layout.width * scale, 1e-3) << what;
    EXPECT_NEAR(item.screen.height, layout.height * scale, 1e-3) << what;
    // Pressed in about its centre; its picture is still made at its own size.
    EXPECT_NEAR(item.screen.Center().x, layout.Center().x, 1e-3) << what;
    EXPECT_NEAR(item.screen.Center().y, layout.Center().y, 1e-3) << what;
    EXPECT_EQ(item.pictureSize, (Vec2{layout.width, layout.height})) << what;
}

}  // namespace

TEST_F(PressedLook, FollowsTheFingerFromDownToUpOrOff) {
    const Color pressed = button.transition.pressedColor, normal = Color::White();
    const float in = button.transition.pressedScale;
    struct Case {
        const char* name;
        std::vector<Finger> fingers;
        bool pressedLook;
        int clicks;
    };
    std::vector<Case> cases{
        {"finger down", {Down(on)}, true, 0},
        {"held over frames", {Down(on), Slide(on), Slide(on)}, true, 0},
        {"lifted on it", {Down(on), Up(on)}, false, 1},
        {"slid off", {Down(on), Slide(away)}, false, 0},
        {"slid off and back", {Down(on), Slide(away), Slide(on)}, true, 0},
        {"slid onto another button", {Down(on), Slide(onOther)}, false, 0},
        {"lifted after sliding off", {Down(on), Slide(away), Up(away)}, false, 0},
        {"came down elsewhere, slid over it", {Down(away), Slide(on)}, false, 0},
    };
    for (const Case& c : cases) {
        clicks = otherClicks = 0;
        Play(c.fingers);
        ExpectLook(Drawn("Play"), c.pressedLook ? pressed : normal, c.pressedLook ? in : 1.0f,
            eng::ScreenRectOf(button.Owner()), c.name);
        // What is drawn on the button is pressed with it.
        ExpectLook(Drawn("Label"), c.pressedLook ? pressed : normal, c.pressedLook ? in : 1.0f,
            eng::ScreenRectOf(*engine.Find("Label")), std::string(c.name) + ", its label");
        ExpectLook(
            Drawn("Other"), normal, 1.0f, eng::ScreenRectOf(other.Owner()), std::string(c.name) + ", the other button");
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(otherClicks, 0) << c.name;
        Play({Up(away)});
    }
}

TEST_F(PressedLook, UnavailableButtonsLookFadedAndDoNotPressIn) {
    auto& group = root.AddComponent<eng::CanvasGroup>();
    struct Case {
        const char* name;
        std::function<void()> set, undo;
        bool reducedMotion;
        Color look;
        float scale;
    };
    const Color faded = button.transition.disabledColor, pressed = button.transition.pressedColor;
    std::vector<Case> cases{
        {"its own flag off", [&] { button.interactable = false; }, [&] { button.interactable = true; }, false, faded,
            1.0f},
        {"a canvas group above it locked", [&] { group.SetInteractable(false); }, [&] { group.SetInteractable(true); },
            false, faded, 1.0f},
        {"no transition", [&] { button.transition.enabled = false; }, [&] { button.transition.enabled = true; }, false,
            Color::White(), 1.0f},
        {"reduced motion: tinted, not pressed in", [] {}, [] {}, true, pressed, 1.0f},
    };
    for (const Case& c : cases) {
        c.set();
        engine.SetReducedMotion(c.reducedMotion);
        Play({Down(on)});
        ExpectLook(Drawn("Play"), c.look, c.scale, eng::ScreenRectOf(button.Owner()), c.name);
        Play({Up(on)});
        c.undo();
    }
}

TEST_F(PressedLook, ATemplateTunesItAndTheWayBackRunsOnUnscaledTime) {
    auto tuned = engine.GetResources().Load<eng::ObjectTemplate>("Templates/TunedButton");
    ASSERT_TRUE(tuned);
    SceneObject& o = eng::SceneFile::Instantiate(engine, *tuned->root, &root);
    const eng::Rect layout = eng::ScreenRectOf(o);
    const Color grey = Color::FromHex(0x808080);
    // Time stands still for the game, as while an advertisement plays; taps still answer.
    engine.SetTimeScale(0);
    Play({Down(layout.Center())});
    ExpectLook(Drawn("Tuned"), grey, 0.9f, layout, "pressed");
    // Held far longer than the way back lasts: the way back counts from the lift alone.
    engine.StepFrames(30);
    Play({Up(layout.Center())});
    // From the lift, 0.1 s back to white, eased out: most of the way at once, the rest softly.
    struct Sample {
        int frames;   // at 1/60 s since the lift
        float share;  // of the way back from the pressed look
    } samples[] = {{0, 0}, {3, 0.75f}, {5, 1 - 1 / 36.0f}, {6, 1}, {20, 1}};
    int stepped = 0;
    for (const Sample& s : samples) {
        engine.StepFrames(s.frames - stepped);
        stepped = s.frames;
        const DrawItem& item = Drawn("Tuned");
        const std::string what = std::to_string(s.frames) + " frames after the lift";
        const float channel = grey.r + (1 - grey.r) * s.share;  // the same for all three
        EXPECT_NEAR(item.color.r, channel, 1e-4) << what;
        EXPECT_NEAR(item.color.b, channel, 1e-4) << what;
        EXPECT_NEAR(item.screen.width, layout.width * (0.9f + 0.1f * s.share), 1e-2) << what;
        EXPECT_NEAR(item.screen.Center().x, layout.Center().x, 1e-3) << what;
    }
    o.GetComponent<eng::Button>()->interactable = false;
    EXPECT_FLOAT_EQ(Drawn("Tuned").color.a, 0x40 / 255.0f);
}
