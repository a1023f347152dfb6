// Eased motion of what is drawn: its values over frames at 1/60 s, on game or unscaled
// time, what starts it, what stops it, and how the draw list follows it without moving
// anything the game sees (placement, layout, what a tap hits).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/ui/RectMatchers.h"
#include "tests/engine/ui/UITree.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/Motion.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/support/Tap.h"
#include "tests/support/TestEngine.h"

using eng::Motion;
using eng::MotionTrigger;
using eng::SceneObject;
using eng::Vec2;

namespace {

// A Motion eases a pose (motion.scale, motion.offset, motion.angle) that sits in the object's
// transform beside localScale and localPosition, and the tests read that pose after a set number
// of frames. MakeMotion sets the component up and steps one frame before a test calls Play or sets
// off a trigger. The draw list test writes the pose by hand and so checks the drawing alone, while
// the button test joins motion, drawing, layout and taps.
class Motions : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the engine must come before the sprite
    // loaded from it.
    TestEngine engine{UIConfig()};
    eng::SpritePtr dot = engine.GetResources().Load<eng::Sprite>("UI/Dot");

    SceneObject& MakeThing(std::string name, SceneObject* parent = nullptr) {
        auto& o = engine.CreateObject(std::move(name), parent);
        o.AddComponent<eng::SpriteRenderer>().SetSprite(dot);
        return o;
    }
    // Manual is set before the caller's settings, so a motion starts by itself only when they pick
    // another trigger. The first frame runs with the settings in place and is over on return, so
    // it does not count among the frames after Play.
    Motion& MakeMotion(SceneObject& o, const std::function<void(Motion&)>& set) {
        auto& m = o.AddComponent<Motion>();
        m.playOn = MotionTrigger::Manual;
        set(m);
        engine.Step();  // its first frame
        return m;
    }
};

}  // namespace

TEST_F(Motions, ValuesOverFramesAtASixtiethOfASecond) {
    struct Sample {
        int frames;       // stepped since Play
        float low, high;  // the scale's x lies between
    };
    struct Case {
        const char* name;
        std::function<void(Motion&)> set;
        float timeScale;
        std::vector<Sample> samples;
    };
    // A quarter of a second is 15 frames. OutBack overshoots before it settles, hence a value
    // above 1 at frame 9 (9/15 = 0.6 of the way) and exactly 1 at frame 16.
    auto pop = [](Motion& m) {
        m.duration = 0.25f;
        m.ease = eng::Ease::OutBack;
        m.scaleFrom = {0.6f, 0.6f};
    };
    // At a time scale of 0.5 a frame adds 1/120 s, so frame 16 stands where frame 8 would at full
    // speed, and the pop needs 30 frames instead of 15.
    std::vector<Case> cases{
        {"a pop from 0.6 goes past 1 and settles at 1", pop, 1,
            {{1, 0.6f, 0.75f}, {9, 1.01f, 1.1f}, {14, 0.99f, 1.05f}, {16, 1, 1}, {40, 1, 1}}},
        {"game time stands still at a time scale of 0", pop, 0, {{1, 0.6f, 0.6f}, {30, 0.6f, 0.6f}}},
        {"unscaled time goes on at a time scale of 0",
            [&](Motion& m) {
                pop(m);
                m.unscaledTime = true;
            },
            0, {{9, 1.01f, 1.1f}, {16, 1, 1}}},
        {"half the game speed, twice as long", pop, 0.5f, {{16, 1.01f, 1.1f}, {34, 1, 1}}},
        {"a delay holds the first value",
            [&](Motion& m) {
                pop(m);
                // 0.1 s is 6 frames: frame 5 still holds 0.6, frame 8 is 2 frames into the pop,
                // and the end at 6 + 15 = 21 frames comes before the sample at 23.
                m.delay = 0.1f;
            },
            1, {{5, 0.6f, 0.6f}, {8, 0.7f, 0.85f}, {23, 1, 1}}},
        {"breathing: there and back, again and again",
            [](Motion& m) {
                m.duration = 2;
                // With yoyo the duration covers both the way there and the way back: of 120 frames
                // the peak is at 60, frame 119 is almost home, and the loop peaks again at 180.
                m.loop = m.yoyo = true;
                m.scaleTo = {1.1f, 1.1f};
            },
            1, {{30, 1.0499f, 1.0501f}, {60, 1.0999f, 1.1f}, {119, 1, 1.0001f}, {180, 1.0999f, 1.1f}}},
        {"an effect waits and ends at its first value",
            [](Motion& m) {
                // holdFrom makes scaleFrom the pose at rest, so once the 30 frames are over the
                // scale is 0 and not 1. The peak is halfway, at frame 15.
                m.holdFrom = true;
                m.yoyo = true;
                m.duration = 0.5f;
                m.scaleFrom = {0, 0};
                m.scaleTo = {1.2f, 1.2f};
            },
            1, {{15, 1.1999f, 1.2f}, {31, 0, 0}}},
    };
    for (const Case& c : cases) {
        SceneObject& o = MakeThing(c.name);
        Motion& m = MakeMotion(o, c.set);
        engine.SetTimeScale(c.timeScale);
        m.Play();
        int stepped = 0;
        for (const Sample& s : c.samples) {
            // Steps only the difference, such as 5 frames from sample 9 to 14, so a case's samples
            // must rise.
            engine.StepFrames(s.frames - stepped);
            stepped = s.frames;
            float x = o.GetTransform().motion.scale.x;
            EXPECT_GE(x, s.low - 1e-5f) << c.name << " at frame " << s.frames;
            EXPECT_LE(x, s.high + 1e-5f) << c.name << " at frame " << s.frames;
            EXPECT_EQ(o.GetTransform().localScale, (eng::Vec3{1, 1, 1})) << "the placement stays: " << c.name;
        }
        engine.SetTimeScale(1);
        engine.DestroyImmediate(o);
    }
}

TEST_F(Motions, WhatStartsIt) {
    SceneObject& parent = MakeThing("Parent");
    SceneObject& part = MakeThing("Part", &parent);
    SceneObject& lock = MakeThing("Lock");
    struct Case {
        const char* name;
        MotionTrigger on;
        SceneObject* source;
        bool whileTimeStopped;
        std::function<void(SceneObject&)> happen;
        bool plays;
    };
    std::vector<Case> cases{
        {"its sprite changes", MotionTrigger::SpriteChanged, nullptr, false,
            [&](SceneObject& o) { o.GetComponent<eng::SpriteRenderer>()->SetSprite(nullptr); }, true},
        {"its source's sprite changes", MotionTrigger::SpriteChanged, &part, false,
            [&](SceneObject&) { part.GetComponent<eng::SpriteRenderer>()->SetSprite(dot); }, true},
        {"the same sprite again is no change", MotionTrigger::SpriteChanged, nullptr, false,
            [&](SceneObject& o) { o.GetComponent<eng::SpriteRenderer>()->SetSprite(dot); }, false},
        {"a child of its source changes its sprite", MotionTrigger::ChildSpriteChanged, &parent, false,
            [&](SceneObject&) { part.GetComponent<eng::SpriteRenderer>()->SetSprite(dot); }, true},
        {"its source hides itself", MotionTrigger::SourceHidden, &lock, false,
            [&](SceneObject&) { lock.SetActive(false); }, true},
        {"its source hides itself at normal speed, when only a stopped time counts", MotionTrigger::SourceHidden, &lock,
            true, [&](SceneObject&) { lock.SetActive(false); }, false},
        {"its source hides itself while time stands still", MotionTrigger::SourceHidden, &lock, true,
            [&](SceneObject&) {
                // Time stands still only while the source hides and runs again before the next
                // step, so the time scale has to be judged at the hiding, not when the next frame
                // runs.
                engine.SetTimeScale(0);
                lock.SetActive(false);
                engine.SetTimeScale(1);
            },
            true},
        {"shown again", MotionTrigger::Shown, nullptr, false,
            [&](SceneObject& o) {
                o.SetActive(false);
                engine.Step();
                o.SetActive(true);
            },
            true},
        {"nothing happens", MotionTrigger::SpriteChanged, nullptr, false, [](SceneObject&) {}, false},
    };
    for (const Case& c : cases) {
        SceneObject& o = MakeThing("Thing");
        // Earlier cases hide the lock and give the part a sprite. Both are put back before the
        // motion is made, so that what the case does is the only change left to see.
        lock.SetActive(true);
        part.GetComponent<eng::SpriteRenderer>()->SetSprite(nullptr);
        Motion& m = MakeMotion(o, [&](Motion& m) {
            m.playOn = c.on;
            if (c.source) m.source = c.source->SelfRef();
            m.whileTimeStopped = c.whileTimeStopped;
            m.duration = 1;
            m.scaleFrom = {0.5f, 0.5f};
        });
        // Being shown for the first time plays it too. Its one second is 60 frames, so 70 leave it
        // at rest for the check below.
        if (c.on == MotionTrigger::Shown) engine.StepFrames(70);  // its first showing is over
        EXPECT_FALSE(m.IsPlaying()) << c.name;
        c.happen(o);
        engine.Step();
        EXPECT_EQ(m.IsPlaying(), c.plays) << c.name;
        // One frame into its second the scale is still below 1, while a motion that was not set
        // off rests at exactly 1.
        EXPECT_EQ(o.GetTransform().motion.scale.x < 1, c.plays) << c.name;
        engine.DestroyImmediate(o);
    }
}

TEST_F(Motions, StopsAtRestWhenHiddenOrDestroyed) {
    SceneObject& canvas = MakeCanvas(engine, "UIRoot");
    auto& group = canvas.AddComponent<eng::CanvasGroup>();
    struct Case {
        const char* name;
        bool inCanvas;
        std::function<void(SceneObject&, Motion&)> stop;
    };
    std::vector<Case> cases{
        {"its object hidden", false, [](SceneObject& o, Motion&) { o.SetActive(false); }},
        {"a parent hidden", true, [&](SceneObject&, Motion&) { canvas.SetActive(false); }},
        {"faded out by a canvas group", true, [&](SceneObject&, Motion&) { group.SetAlpha(0); }},
        {"the motion destroyed", false, [&](SceneObject&, Motion& m) { engine.DestroyImmediate(m); }},
    };
    for (const Case& c : cases) {
        SceneObject& o = c.inCanvas ? MakeRect(canvas, "Thing", {0, 0, 100, 100}) : MakeThing("Thing");
        Motion& m = MakeMotion(o, [](Motion& m) {
            // A loop has no end of its own, so a return to angle 0 must come from what the case
            // does.
            m.loop = true;
            m.duration = 1;
            m.turnTo = 30;
        });
        // One case destroys the motion and leaves m dangling, so the handle is asked first whether
        // there is still a motion to check.
        auto alive = m.SelfRef<Motion>();
        m.Play();
        engine.StepFrames(10);
        // An angle that never left 0 would pass the check after the stop without proving anything.
        ASSERT_GT(o.GetTransform().motion.angle, 0) << c.name;
        c.stop(o, m);
        engine.Step();
        EXPECT_EQ(o.GetTransform().motion.angle, 0) << c.name;
        if (alive) { EXPECT_FALSE(alive->IsPlaying()) << c.name; }
        canvas.SetActive(true);
        group.SetAlpha(1);
        engine.DestroyImmediate(o);
    }
    // Its object destroyed: nothing is left to move, and nothing breaks.
    SceneObject& o = MakeThing("Gone");
    MakeMotion(o, [](Motion& m) { m.turnTo = 30; }).Play();
    engine.Destroy(o);
    engine.StepFrames(2);
    EXPECT_EQ(engine.Find("Gone"), nullptr);
}

TEST_F(Motions, ReducedMotionHoldsTheRestPose) {
    SceneObject& o = MakeThing("Thing");
    SceneObject& effect = MakeThing("Effect");
    Motion& m = MakeMotion(o, [](Motion& m) { m.scaleFrom = {0.5f, 0.5f}; });
    Motion& e = MakeMotion(effect, [](Motion& m) {
        m.holdFrom = true;
        m.scaleFrom = {0, 0};
    });
    // Set before Play, so neither motion gets to ease. The rest poses differ: scale 1 for the
    // plain motion, scaleFrom for the one with holdFrom.
    engine.SetReducedMotion(true);
    m.Play();
    e.Play();
    engine.Step();
    EXPECT_EQ(o.GetTransform().motion.scale, (Vec2{1, 1}));
    EXPECT_EQ(effect.GetTransform().motion.scale, (Vec2{0, 0})) << "an effect stays unseen";
}

TEST_F(Motions, TheDrawListFollowsThePoseAndTheGameDoesNot) {
    // 1080 x 1920 screen, orthographic size 9.6: 100 pixels a unit, the origin at the centre.
    auto& camera = engine.CreateObject("Camera").AddComponent<eng::Camera>();
    camera.GetTransform().localPosition = {0, 0, -10};
    camera.orthographicSize = 9.6f;
    SceneObject& card = MakeThing("Card");
    card.GetTransform().localPosition = {2, 0, 0};
    SceneObject& slot = MakeThing("Slot", &card);
    slot.GetTransform().localPosition = {1, 0, 0};
    std::vector<eng::DrawItem> rest, moved;
    engine.Step();
    eng::BuildDrawList(engine, rest);

    // The card doubles about its own place and goes up half a unit.
    card.GetTransform().motion.scale = {2, 2};
    card.GetTransform().motion.offset = {0, 0.5f, 0};
    slot.GetTransform().motion.angle = 90;
    // No frame is stepped between the two lists, so the pose written above is the only difference
    // between them.
    eng::BuildDrawList(engine, moved);
    ASSERT_EQ(rest.size(), moved.size());
    const eng::DrawItem &slotRest = rest.back(), &slotMoved = moved.back();
    ASSERT_EQ(slotMoved.object, &slot);
    EXPECT_NEAR(slotMoved.screen.width, slotRest.screen.width * 2, 1e-3);
    EXPECT_EQ(slotMoved.pictureSize, (Vec2{slotRest.screen.width, slotRest.screen.height}))
        << "its picture is made at its own size and scaled when painted";
    // A unit right of the card's place becomes two; half a unit up is 50 pixels up.
    EXPECT_NEAR(slotMoved.screen.Center().x, 540 + 200 + 200, 1e-2);
    // Screen y grows downward, so going up subtracts.
    EXPECT_NEAR(slotMoved.screen.Center().y, 960 - 50, 1e-2);
    EXPECT_NEAR(slotMoved.rotation, 90, 1e-3);
    // The game's view of the slot has not moved.
    EXPECT_EQ(slot.GetTransform().Position(), (eng::Vec3{3, 0, 0}));
}

TEST_F(Motions, AMovingButtonIsLaidOutAndTappedWhereItIsPlaced) {
    // 540 x 960 reference units on a 1080 x 1920 screen: 2 pixels a unit.
    SceneObject& canvas = MakeCanvas(engine, "UIRoot", {.reference = {540, 960}});
    MakeEventSystem(engine);
    int clicks = 0;
    eng::Button& button = MakeButton(canvas, "Play", {100, 100, 100, 100}, clicks);
    SceneObject& label = MakeImage(button.Owner(), "Label", {25, 25, 50, 50});
    // Taken before the motion exists and later compared exactly, so even a small shift in layout
    // would show.
    const eng::Rect placed = eng::ScreenRectOf(button.Owner()), labelPlaced = eng::ScreenRectOf(label);
    // Sliding right from 200 to 300 units past its place, over and over.
    Motion& m = MakeMotion(button.Owner(), [](Motion& m) {
        m.loop = true;
        m.duration = 1;
        m.ease = eng::Ease::Linear;
        // The offset stays at 200 units (400 pixels) or more, and the button is 200 pixels wide.
        // Where it is drawn and where it is placed therefore never overlap, even if frames pass
        // during a tap.
        m.moveFrom = {200, 0};
        m.moveTo = {300, 0};
    });
    m.Play();
    engine.StepFrames(30);
    // Linear, 30 of 60 frames: 200 + 0.5 * 100 = 250.
    ASSERT_NEAR(button.GetTransform().motion.offset.x, 250, 1e-3);

    // Drawn 250 units (500 pixels) right, its label with it.
    std::vector<eng::DrawItem> items;
    eng::BuildDrawList(engine, items);
    auto drawn = [&](const SceneObject& o) {
        for (const eng::DrawItem& i : items)
            if (i.object == &o) return i.screen;
        throw std::runtime_error(o.Name() + " is not drawn");
    };
    EXPECT_NEAR(drawn(button.Owner()).x, placed.x + 500, 1e-2);
    EXPECT_NEAR(drawn(label).x, labelPlaced.x + 500, 1e-2);

    // Laid out and hit where it is placed.
    EXPECT_EQ(eng::ScreenRectOf(button.Owner()), placed);
    EXPECT_EQ(eng::ScreenRectOf(label), labelPlaced);
    // The label covers 25 to 75 of the button's 100 units, so the button's centre belongs to the
    // label.
    EXPECT_EQ(eng::RaycastUI(engine, placed.Center()).object, &label);
    EXPECT_EQ(eng::RaycastUI(engine, drawn(button.Owner()).Center()).object, nullptr);
    TapAt(engine, drawn(button.Owner()).Center());
    EXPECT_EQ(clicks, 0) << "a tap where it is drawn, away from its place";
    // 10 pixels are 5 units in from the corner, short of the label's edge at 25 units, so the
    // button itself is hit.
    TapAt(engine, {placed.x + 10, placed.y + 10});
    EXPECT_EQ(clicks, 1) << "a tap on its place, beside its label";
    EXPECT_TRUE(m.IsPlaying());
}
