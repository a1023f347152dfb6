#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Log.h"

using eng::Engine;

using Lifecycle = ProbeWorld;

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
    auto& o = engine.CreateObject("A");
    o.AddComponent<Probe>().label = "a";
    EXPECT_EQ(journal, (std::vector<std::string>{"awake "}));  // awake runs inside AddComponent
    engine.Step();
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"awake ", "start a", "update a", "update a"}));
}

TEST_F(Lifecycle, StartsOfAFrameAllRunBeforeAnyUpdate) {
    engine.CreateObject("A").AddComponent<Probe>().label = "a";
    engine.CreateObject("B").AddComponent<Probe>().label = "b";
    journal.clear();
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "start b", "update a", "update b"}));
}

TEST_F(Lifecycle, InactiveSubtreeIsHiddenFromUpdatesAndFinds) {
    auto& parent = engine.CreateObject("Parent");
    auto& child = engine.CreateObject("Child", &parent);
    child.AddComponent<Probe>().label = "c";
    parent.SetActive(false);
    journal.clear();
    engine.Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(engine.Find("Child"), nullptr);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_TRUE(engine.FindObjectsOfType<Probe>().empty());
    EXPECT_EQ(engine.FindObjectsOfType<Probe>(true).size(), 1u);
    parent.SetActive(true);
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start c", "update c"}));
    EXPECT_EQ(engine.Find("Child"), &child);
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto& o = engine.CreateObject("A");
    auto& p = o.AddComponent<Probe>();
    p.label = "a";
    auto objRef = o.SelfRef();
    auto compRef = p.SelfRef<Probe>();
    engine.Step();
    engine.Destroy(o);
    EXPECT_TRUE(objRef);  // still there until the frame ends
    EXPECT_EQ(engine.Find("A"), nullptr);
    journal.clear();
    engine.Step();  // not updated in the frame after: it is gone at the end of this one
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(compRef == nullptr);
    EXPECT_THROW(compRef->label, eng::HandleError);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy a"}));
}

TEST_F(Lifecycle, DestroyInsideUpdateStillFinishesTheFrame) {
    struct Killer : eng::Component {
        eng::Ref<eng::SceneObject> victim;
        void Update() override {
            if (victim) GetTransform().Owner().GetEngine().Destroy(*victim);
        }
    };
    auto& victim = engine.CreateObject("Victim");
    victim.AddComponent<Probe>().label = "v";
    engine.CreateObject("Killer").AddComponent<Killer>().victim = victim.SelfRef();
    engine.Step();
    EXPECT_EQ(engine.ObjectCount(), 1u);
    EXPECT_EQ(journal.back(), "destroy v");
}

TEST_F(Lifecycle, DestroyImmediateRemovesChildrenFirst) {
    auto& parent = engine.CreateObject("P");
    parent.AddComponent<Probe>().label = "p";
    auto& child = engine.CreateObject("C", &parent);
    child.AddComponent<Probe>().label = "c";
    auto childRef = child.SelfRef();
    journal.clear();
    engine.DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy c", "destroy p"}));
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(Lifecycle, ErrorsInHooksAreGuardedAndTheFrameGoesOn) {
    eng::LogCapture log;
    auto& bad = engine.CreateObject("Bad").AddComponent<Probe>();
    bad.label = "bad";
    bad.throwInUpdate = true;
    engine.CreateObject("Good").AddComponent<Probe>().label = "good";
    engine.Step();
    ASSERT_EQ(engine.EscapedErrors().size(), 1u);
    EXPECT_EQ(engine.EscapedErrors()[0].message, "boom in bad");
    EXPECT_TRUE(log.Contains("boom in bad"));
    EXPECT_EQ(journal.back(), "update good");
}

TEST_F(Lifecycle, TimeScaleScalesGameTimeOnly) {
    engine.StepFrames(60);
    engine.SetTimeScale(0);
    engine.StepFrames(60);
    EXPECT_NEAR(engine.GameTime(), 1.0, 1e-6);
    EXPECT_NEAR(engine.RealTime(), 2.0, 1e-6);
    EXPECT_EQ(engine.DeltaTime(), 0.0);
    EXPECT_NEAR(engine.UnscaledDeltaTime(), 1.0 / 60, 1e-9);
}

TEST_F(Lifecycle, TransformsComposeThroughTheParent) {
    auto& parent = engine.CreateObject("P");
    parent.GetTransform().localPosition = {10, 0, 0};
    parent.GetTransform().localRotation = eng::Quat::FromEulerZ(90);
    parent.GetTransform().localScale = {2, 2, 1};
    auto& child = engine.CreateObject("C", &parent);
    child.GetTransform().localPosition = {1, 0, 0};
    auto wp = child.GetTransform().Position();
    EXPECT_NEAR(wp.x, 10, 1e-5);
    EXPECT_NEAR(wp.y, 2, 1e-5);
    child.SetParent(nullptr, true);  // keeps the world placement
    EXPECT_NEAR(child.GetTransform().localPosition.y, 2, 1e-5);
    EXPECT_EQ(engine.Roots().back(), &child);
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);
}

TEST_F(Lifecycle, FindsByPathNameAndTag) {
    auto& a = engine.CreateObject("A");
    auto& b = engine.CreateObject("B", &a);
    auto& c = engine.CreateObject("C", &b);
    c.SetTag("Player");
    EXPECT_EQ(a.FindDescendant("B/C"), &c);
    EXPECT_EQ(a.FindDescendant("B/X"), nullptr);
    EXPECT_EQ(a.FindChild("C"), nullptr);  // direct children only
    EXPECT_EQ(engine.FindWithTag("Player"), &c);
    EXPECT_EQ(c.Path(), "A/B/C");
}

TEST_F(Lifecycle, RectTransformReplacesThePlainTransform) {
    auto& o = engine.CreateObject("R");
    o.GetTransform().localPosition = {3, 4, 0};
    auto& r = o.AddComponent<eng::RectTransform>();
    EXPECT_EQ(&o.GetTransform(), &r);
    EXPECT_EQ(o.GetRectTransform(), &r);
    EXPECT_EQ(r.localPosition, (eng::Vec3{3, 4, 0}));
    EXPECT_EQ(&o.AddComponent<eng::RectTransform>(), &r);  // a second add gives the same
}
