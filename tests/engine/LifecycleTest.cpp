/*
 * Checks in which order the engine runs component hooks, when objects come and go, and how time,
 * transforms and lookups behave. Most tests build objects with Probe components, step whole frames
 * and compare the journal with an exact list of entries. The journal is one static list shared by
 * all probes, which the fixture empties before each test. A test that cares only about later
 * frames clears it again after the setup, since adding a probe already writes an awake entry.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"

using Lifecycle = ProbeWorld;

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
    auto& o = engine.CreateObject("A");
    o.AddComponent<Probe>().label = "a";
    // The entry ends in a bare space because the label is still empty when Awake runs; it is
    // assigned only after AddComponent has returned.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake "}));  // awake runs inside AddComponent
    engine.Step();
    engine.Step();
    // Start runs once, in the first frame and ahead of that frame's update, so the second Step
    // adds nothing but an update.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake ", "start a", "update a", "update a"}));
}

TEST_F(Lifecycle, StartsOfAFrameAllRunBeforeAnyUpdate) {
    engine.CreateObject("A").AddComponent<Probe>().label = "a";
    engine.CreateObject("B").AddComponent<Probe>().label = "b";
    // Drops the two awake entries written while the objects were built.
    journal.clear();
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "start b", "update a", "update b"}));
}

// The parts above the core (the data part's GET requests) move on in these hooks.
TEST_F(Lifecycle, FrameStartHooksRunFirstInEachFrameInTheOrderAdded) {
    engine.CreateObject("A").AddComponent<Probe>().label = "a";
    journal.clear();
    // The hook already sees the number of the frame that is beginning: the first Step reports 1,
    // not 0.
    engine.AddFrameStartHook([&] { journal.push_back("hook 1 at frame " + std::to_string(engine.FrameCount())); });
    engine.AddFrameStartHook([&] { journal.push_back("hook 2"); });
    engine.Step();
    engine.Step();
    EXPECT_EQ(journal,
        (std::vector<std::string>{
            "hook 1 at frame 1", "hook 2", "start a", "update a", "hook 1 at frame 2", "hook 2", "update a"}));
}

TEST_F(Lifecycle, InactiveSubtreeIsHiddenFromUpdatesAndFinds) {
    auto& parent = engine.CreateObject("Parent");
    auto& child = engine.CreateObject("Child", &parent);
    child.AddComponent<Probe>().label = "c";
    // Only the parent's own flag changes. The child keeps its flag, so below it is ActiveSelf but
    // not ActiveInHierarchy.
    parent.SetActive(false);
    journal.clear();
    engine.Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(engine.Find("Child"), nullptr);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_TRUE(engine.FindObjectsOfType<Probe>().empty());
    // Passing true also counts components on inactive objects.
    EXPECT_EQ(engine.FindObjectsOfType<Probe>(true).size(), 1u);
    parent.SetActive(true);
    engine.Step();
    // The start was held back, not lost: it runs in the first frame in which the whole chain of
    // parents is active.
    EXPECT_EQ(journal, (std::vector<std::string>{"start c", "update c"}));
    EXPECT_EQ(engine.Find("Child"), &child);
}

// Frames in which nothing changes skip the look for components to start; whatever lets
// one start must still start it in the next frame, however many quiet frames came before.
TEST_F(Lifecycle, AComponentHeldBackStartsTheFrameAfterItIsFreedEvenAfterQuietFrames) {
    // One way to keep a component from starting, with the matching way to let it go. Both get all
    // three objects, so a row can act on whichever it needs.
    struct Case {
        const char* name;
        std::function<void(eng::SceneObject&heldParent, eng::SceneObject&child, Probe&probe)> holdBack, release;
    };
    std::vector<Case> cases{
        {"its object switched on", [](auto&, auto& child, auto&) { child.SetActive(false); },
            [](auto&, auto& child, auto&) { child.SetActive(true); }},
        {"its parent switched on", [](auto& parent, auto&, auto&) { parent.SetActive(false); },
            [](auto& parent, auto&, auto&) { parent.SetActive(true); }},
        {"itself switched on", [](auto&, auto&, auto& probe) { probe.SetEnabled(false); },
            [](auto&, auto&, auto& probe) { probe.SetEnabled(true); }},
        {"moved out of a switched-off parent", [](auto& parent, auto&, auto&) { parent.SetActive(false); },
            [](auto&, auto& child, auto&) { child.SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        // Each case gets an engine of its own, so no objects carry over. Its probes still write to
        // the same static journal that the fixture refers to.
        TestEngine world(TestEngine::CoreOnly{}, FixtureConfig());
        auto& parent = world.CreateObject("Parent");
        auto& child = world.CreateObject("Child", &parent);
        auto& probe = child.AddComponent<Probe>();
        probe.label = "c";
        world.CreateObject("Other").AddComponent<Probe>().label = "o";
        c.holdBack(parent, child, probe);
        // These frames let the other probe start, so that the five after the clear are quiet ones
        // with nothing but its updates.
        world.StepFrames(5);
        journal.clear();
        world.StepFrames(5);
        EXPECT_EQ(journal, std::vector<std::string>(5, "update o")) << c.name;
        journal.clear();
        c.release(parent, child, probe);
        world.Step();
        // The late starter still updates ahead of the other probe, because the order follows
        // creation and not the time of the start. This holds even in the last case, where the
        // child has become a root.
        EXPECT_EQ(journal, (std::vector<std::string>{"start c", "update c", "update o"})) << c.name;
    }
}

// Components without an Update of their own are left out of the frame's updates; those
// with one keep their order, and one made later still starts and updates.
TEST_F(Lifecycle, UpdatesKeepTheirOrderAmongComponentsWithoutOne) {
    // Overrides Start alone, so it can show up in the journal only once per instance.
    struct Still : eng::Component {
        void Start() override { Probe::Journal().push_back("start still"); }
    };
    engine.CreateObject("A").AddComponent<Probe>().label = "a";
    engine.CreateObject("S").AddComponent<Still>();
    engine.CreateObject("B").AddComponent<Probe>().label = "b";
    engine.StepFrames(3);
    engine.CreateObject("S2").AddComponent<Still>();
    engine.CreateObject("C").AddComponent<Probe>().label = "c";
    journal.clear();
    engine.StepFrames(2);
    // The one start of a Still here belongs to S2; the start of S fell into the three frames
    // before the clear. The probe on C joins the updates in the very frame in which it starts,
    // after the older two.
    EXPECT_EQ(journal,
        (std::vector<std::string>{
            "start still", "start c", "update a", "update b", "update c", "update a", "update b", "update c"}));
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
    // Lookups by name stop finding the object as soon as Destroy is called, although references to
    // it hold until the frame ends.
    EXPECT_EQ(engine.Find("A"), nullptr);
    journal.clear();
    engine.Step();  // not updated in the frame after: it is gone at the end of this one
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_TRUE(compRef == nullptr);
    // Following a reference to something gone throws, so callers must test the reference first.
    EXPECT_THROW(compRef->label, eng::HandleError);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy a"}));
}

TEST_F(Lifecycle, DestroyInsideUpdateStillFinishesTheFrame) {
    struct Killer : eng::Component {
        eng::Ref<eng::SceneObject> victim;
        void Update() override {
            // The reference turns empty once the victim is gone, so later updates do not ask for
            // its destruction again.
            if (victim) eng::Objects::Destroy(*victim);
        }
    };
    auto& victim = engine.CreateObject("Victim");
    victim.AddComponent<Probe>().label = "v";
    engine.CreateObject("Killer").AddComponent<Killer>().victim = victim.SelfRef();
    engine.Step();
    // Only the object Killer is left: a destruction asked for during an update is carried out
    // before the same Step returns.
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
    // Works at once, with no Step in between, and takes the whole subtree along.
    engine.DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy c", "destroy p"}));
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(Lifecycle, ErrorsInHooksAreGuardedAndTheFrameGoesOn) {
    eng::LogCapture log;
    // The failing probe is made first, so its update throws before the good one has had its turn;
    // the last journal entry then proves that the frame went on.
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
    // The first 60 frames of 1/60 s add 1 s to both clocks. The next 60 run at scale 0 and add a
    // second to real time only, giving 1 and 2.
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
    // The child's offset is scaled, then turned, then moved: (1, 0, 0) becomes (2, 0, 0), the
    // quarter turn makes it (0, 2, 0), and the parent's position gives (10, 2, 0).
    auto wp = child.GetTransform().Position();
    EXPECT_NEAR(wp.x, 10, 1e-5);
    EXPECT_NEAR(wp.y, 2, 1e-5);
    child.SetParent(nullptr, true);  // keeps the world placement
    // Without a parent the local position is the world position, so it has to take over the 2
    // worked out above.
    EXPECT_NEAR(child.GetTransform().localPosition.y, 2, 1e-5);
    EXPECT_EQ(engine.Roots().back(), &child);
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);
}

TEST_F(Lifecycle, FindsByPathNameAndTag) {
    auto& a = engine.CreateObject("A");
    auto& b = engine.CreateObject("B", &a);
    auto& c = engine.CreateObject("C", &b);
    c.SetTag("Player");
    // The path is relative to the object asked and leaves out its own name, whereas Path below
    // starts at the root.
    EXPECT_EQ(a.FindDescendant("B/C"), &c);
    EXPECT_EQ(a.FindDescendant("B/X"), nullptr);
    EXPECT_EQ(a.FindChild("C"), nullptr);  // direct children only
    EXPECT_EQ(engine.FindWithTag("Player"), &c);
    EXPECT_EQ(c.Path(), "A/B/C");
}

TEST_F(Lifecycle, RectTransformReplacesThePlainTransform) {
    auto& o = engine.CreateObject("R");
    // Set on the plain transform first, to show that the replacement takes the value over.
    // GetTransform gives a different component after the add, so a reference fetched before it
    // must not be kept.
    o.GetTransform().localPosition = {3, 4, 0};
    auto& r = o.AddComponent<eng::RectTransform>();
    EXPECT_EQ(&o.GetTransform(), &r);
    EXPECT_EQ(o.GetRectTransform(), &r);
    EXPECT_EQ(r.localPosition, (eng::Vec3{3, 4, 0}));
    EXPECT_EQ(&o.AddComponent<eng::RectTransform>(), &r);  // a second add gives the same
}
