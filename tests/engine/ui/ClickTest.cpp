// Clicks through the input module: a press and release on the same interactable button
// clicks it; everything else is dropped or swallowed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "UITree.h"
#include "tests/support/Tap.h"

using eng::PointerInput;
using eng::SceneObject;
using eng::Vec2;

namespace {

// Pointer input and this centre are both in screen pixels, so the result can be passed on as it
// is. It is worked out at the call, so it holds while neither the object nor the screen changes.
Vec2 CentreOf(const SceneObject& o) { return eng::ScreenRectOf(o).Center(); }

// Gives each test its own engine with one canvas and an event system. The engine must stay
// declared before the canvas reference, as members are initialised in that order and the canvas is
// made in the engine.
class Clicks : public ::testing::Test {
protected:
    TestEngine engine{UIConfig()};
    SceneObject& root = MakeCanvas(engine, "UIRoot");
    void SetUp() override { MakeEventSystem(engine, &root); }
};

}  // namespace

TEST_F(Clicks, TapOnAButtonClicksItOnceInTheNextFrame) {
    int clicks = 0;
    MakeButton(root, "Play", {100, 100, 200, 200}, clicks);
    PointerInput::Tap(CentreOf(*engine.Find("Play")));
    // Tap just queues the input; the click comes when Step runs the frame.
    EXPECT_EQ(clicks, 0);
    engine.Step();
    EXPECT_EQ(clicks, 1);
    // A further frame without input shows that the tap was used up by the first.
    engine.Step();
    EXPECT_EQ(clicks, 1);
    // TapUI runs the frame itself, as the count has moved on with no Step here. Its result says
    // whether a visible element of that name was found, not whether anything was clicked.
    EXPECT_TRUE(TapUI(engine, "Play"));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(TapUI(engine, "Missing"));
}

TEST_F(Clicks, PressAndReleaseMustMeetOnOneButton) {
    int a = 0, b = 0;
    auto& buttonA = MakeButton(root, "A", {100, 100, 300, 300}, a).Owner();
    MakeButton(root, "B", {600, 100, 300, 300}, b);
    // An icon on A: hits land on it, the click goes to A.
    MakeImage(buttonA, "Icon", {50, 50, 100, 100});
    Vec2 onA = CentreOf(buttonA), onB = CentreOf(*engine.Find("B")), onIcon = CentreOf(*engine.Find("Icon"));
    // Right of both buttons, which end at x 400 and 900, so a pointer here meets neither.
    Vec2 outside{1000, 100};

    struct Case {
        const char* name;
        std::optional<Vec2> press;
        bool frameBetween;
        Vec2 release;
        int expectedA, expectedB;
    };
    // The cases share one engine and run in this order. The release with no press also shows that
    // the presses of the rows before it have been forgotten. In the last row press and release
    // fall on different points, but both lead to button A.
    std::vector<Case> cases{
        {"press and release on A", onA, false, onA, 1, 0},
        {"held over a frame", onA, true, onA, 1, 0},
        {"press on A, release on B", onA, false, onB, 0, 0},
        {"press on B, release on A", onB, true, onA, 0, 0},
        {"press outside, release on A", outside, false, onA, 0, 0},
        {"press on A, release outside", onA, false, outside, 0, 0},
        {"a release with no press", std::nullopt, false, onA, 0, 0},
        {"press on A's icon, release on A", onIcon, false, onA, 1, 0},
    };
    for (auto& c : cases) {
        a = b = 0;
        if (c.press) PointerInput::Press(*c.press);
        // Without this step, press and release are handled together in one frame; with it, the
        // press has to be remembered from the frame before.
        if (c.frameBetween) engine.Step();
        PointerInput::Release(c.release);
        engine.Step();
        EXPECT_EQ(a, c.expectedA) << c.name;
        EXPECT_EQ(b, c.expectedB) << c.name;
    }
}

TEST_F(Clicks, NonInteractableButtonsSwallowTaps) {
    struct Case {
        const char* name;
        // Runs on the finished button, just before the tap.
        std::function<void(eng::Button&)> change;
        int expected;
    };
    std::vector<Case> cases{
        {"interactable", [](eng::Button&) {}, 1},
        {"its own switch off", [](eng::Button& b) { b.interactable = false; }, 0},
        {"under a locked group",
            [](eng::Button& b) { b.Owner().Parent()->AddComponent<eng::CanvasGroup>().SetInteractable(false); }, 0},
        {"under a locked group that ignores a locked parent",
            [](eng::Button& b) {
                // The lock sits on the panel and the ignoring group on the button itself, so the
                // button starts afresh as interactable and the click goes through.
                b.Owner().Parent()->AddComponent<eng::CanvasGroup>().SetInteractable(false);
                b.Owner().AddComponent<eng::CanvasGroup>().ignoreParentGroups = true;
            },
            1},
        {"the button component switched off", [](eng::Button& b) { b.SetEnabled(false); }, 0},
    };
    for (auto& c : cases) {
        // The changes leave groups and switched-off components behind, so each case builds its own
        // engine and leaves the fixture's alone.
        TestEngine e(UIConfig());
        auto& r = MakeCanvas(e, "UIRoot");
        MakeEventSystem(e, &r);
        int clicks = 0;
        auto& button = MakeButton(MakeStretched(r, "Panel"), "Play", {100, 100, 200, 200}, clicks);
        c.change(button);
        // True in all the cases: a locked button is still visible and can be tapped, it just does
        // not react.
        EXPECT_TRUE(TapUI(e, "Play")) << c.name;
        EXPECT_EQ(clicks, c.expected) << c.name;
    }
}

TEST_F(Clicks, ALockBetweenPressAndReleaseCancelsTheClick) {
    int clicks = 0;
    auto& button = MakeButton(root, "Play", {100, 100, 200, 200}, clicks);
    PointerInput::Press(CentreOf(button.Owner()));
    engine.Step();
    // The frame above has already taken the press while the button was interactable. Locking it
    // now must still stop the click, so a good press alone is not enough.
    button.interactable = false;
    PointerInput::Release(CentreOf(button.Owner()));
    engine.Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, APausedPanelUnderADialogGetsNothing) {
    int play = 0, close = 0;
    auto& page = MakeStretched(root, "Page");
    auto& pageGroup = page.AddComponent<eng::CanvasGroup>();
    MakeImage(page, "PageBackground", {0, 0, 1080, 1920});
    MakeButton(page, "Play", {440, 200, 200, 200}, play);

    // Made after the page, so the dialog lies over it, and its background covers the whole 1080 x
    // 1920 canvas.
    auto& dialog = MakeStretched(root, "Dialog");
    auto& dialogGroup = dialog.AddComponent<eng::CanvasGroup>();
    MakeImage(dialog, "DialogBackground", {0, 0, 1080, 1920});
    // Close is placed well above Play (y from 1400, where Play ends at 400), so a tap on one
    // cannot land on the other.
    MakeButton(dialog, "Close", {440, 1400, 200, 200}, close);
    pageGroup.SetInteractable(false);  // paused: visible, locked, still blocking

    EXPECT_TRUE(TapUI(engine, "Play"));  // visible, but under the dialog's background
    EXPECT_EQ(play, 0);
    EXPECT_TRUE(TapUI(engine, "Close"));
    EXPECT_EQ(close, 1);

    // The dialog closes (hidden: transparent, locked, letting rays through); the page resumes.
    dialogGroup.SetState(0, false, false);
    // Both changes are needed for Play to work again: the dialog must let rays through and the
    // page must be unlocked.
    pageGroup.SetInteractable(true);
    EXPECT_FALSE(TapUI(engine, "Close"));  // no longer visible
    EXPECT_TRUE(TapUI(engine, "Play"));
    EXPECT_EQ(play, 1);
    EXPECT_EQ(close, 1);
}

TEST_F(Clicks, APanelImageOverAButtonSwallowsTheTap) {
    int clicks = 0;
    MakeButton(root, "Play", {100, 100, 200, 200}, clicks);
    // A plain image with no button on it or above it: the tap lands here and ends here, and does
    // not fall through to Play.
    auto& panel = MakeImage(root, "Panel", {0, 0, 1080, 1920});
    TapUI(engine, "Play");
    EXPECT_EQ(clicks, 0);
    // An inactive image takes no hits, so the same tap now reaches the button.
    panel.SetActive(false);
    TapUI(engine, "Play");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, WithoutAnEventSystemInputIsDropped) {
    int clicks = 0;
    auto& button = MakeButton(root, "Play", {100, 100, 200, 200}, clicks);
    // The object is held by reference so that it can be switched back on after it has gone
    // inactive.
    SceneObject& es = *engine.Find("EventSystem");
    es.SetActive(false);
    TapUI(engine, "Play");
    EXPECT_EQ(clicks, 0);
    es.SetActive(true);
    engine.Step();  // the dropped tap does not come back
    EXPECT_EQ(clicks, 0);

    // An event system without its input module does not turn taps into clicks either.
    es.GetComponent<eng::InputModule>()->SetEnabled(false);
    TapUI(engine, "Play");
    EXPECT_EQ(clicks, 0);
    es.GetComponent<eng::InputModule>()->SetEnabled(true);
    // The count goes from 0 to 1, not to 2, so the tap made while the module was off was not kept
    // for later.
    TapUI(engine, "Play");
    EXPECT_EQ(clicks, 1);

    // The reference es must not be used after this line.
    engine.DestroyImmediate(es);
    PointerInput::Tap(CentreOf(button.Owner()));
    engine.Step();
    EXPECT_EQ(clicks, 1);
    // With no event system left, the frame still empties the queue; otherwise old taps would pile
    // up and reach a later event system.
    EXPECT_TRUE(PointerInput::Queue().empty());
}

TEST_F(Clicks, TheNearestButtonAboveTheHitTakesTheClick) {
    int outer = 0, inner = 0;
    auto& outerButton = MakeButton(root, "Outer", {100, 100, 600, 600}, outer).Owner();
    MakeButton(outerButton, "Inner", {100, 100, 200, 200}, inner);
    // Beside Inner, not over it: inside Outer, Inner ends at x 300 and the label starts at 350.
    MakeImage(outerButton, "Label", {350, 100, 200, 200});
    // The search goes up from the hit and ends at the first button, so Outer is not clicked as
    // well.
    TapUI(engine, "Inner");
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 0);
    TapUI(engine, "Label");
    EXPECT_EQ(outer, 1);

    // The search stops at the canvas: a button above the canvas is not reached.
    int above = 0;
    auto& holder = engine.CreateObject("Holder");
    // Holder has a button but no image; it could be clicked just by a search that climbs past the
    // canvas below it.
    holder.AddComponent<eng::Button>().onClick += [&above] { ++above; };
    // The higher sorting order puts this canvas over UIRoot, so the buttons there do not get in
    // the way of the tap on Plain.
    auto& inner2 = MakeCanvas(engine, "Overlay2", {.sortingOrder = 5});
    inner2.SetParent(&holder);
    MakeImage(inner2, "Plain", {800, 1500, 200, 200});
    TapUI(engine, "Plain");
    EXPECT_EQ(above, 0);
}

TEST_F(Clicks, AFailingClickListenerIsReportedAndInputGoesOn) {
    int clicks = 0;
    auto& button = MakeButton(root, "Play", {100, 100, 200, 200}, clicks);
    // Throws on each click, beside the listener that counts.
    button.onClick += [] { throw std::runtime_error("listener failed"); };
    TapUI(engine, "Play");
    TapUI(engine, "Play");
    EXPECT_EQ(clicks, 2);
    // One error is kept for each tap and neither gets out of the frame. The assertion stops the
    // test here if the list is short, as its first entry is read next.
    ASSERT_EQ(engine.EscapedErrors().size(), 2u);
    EXPECT_EQ(engine.EscapedErrors()[0].message, "listener failed");
}

TEST_F(Clicks, AClickListenerMayQueueTheNextTap) {
    // Input queued while clicks are handled belongs to the next frame.
    int first = 0, second = 0;
    auto& b1 = MakeButton(root, "First", {100, 100, 200, 200}, first);
    auto& b2 = MakeButton(root, "Second", {600, 100, 200, 200}, second);
    // Runs inside the first Step, while that frame's input is being handled. If the new tap were
    // taken in the same frame, second would already be 1 after it, and a listener that taps its
    // own button could keep a frame from ending.
    b1.onClick += [&b2] { PointerInput::Tap(CentreOf(b2.Owner())); };
    PointerInput::Tap(CentreOf(b1.Owner()));
    engine.Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    engine.Step();
    EXPECT_EQ(second, 1);
}
