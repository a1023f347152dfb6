/*
 * Checks switching between scene files and building objects from templates. LoadScene files a
 * request that the next Step carries out at its start, SwitchSceneNow does it on the spot, and
 * LoadSceneAsync returns an operation whose activation can be held back. The tests read the
 * outcome from the probe journal, from lookups by name and from the active scene. A scene that
 * fails to load is recorded in EscapedErrors and leaves the old one running, whereas template
 * errors are thrown to the caller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Probe.h"
#include "engine/core/SceneFile.h"

using Scenes = ProbeWorld;

TEST_F(Scenes, SingleLoadSwitchesAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(engine.SwitchSceneNow("First"));
    auto* root = engine.Find("Root");
    ASSERT_NE(root, nullptr);
    // Fields are set before Awake, references resolve inside the file, Awake in tree order.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake first-root", "awake first-child"}));
    EXPECT_EQ(root->GetComponent<Probe>()->target.TryGet(), engine.Find("Child"));

    auto& keeper = engine.CreateObject("Keeper");
    // Marks the object to be carried over the switch; Root has no such mark and is gone after it.
    engine.SurviveSceneLoads(keeper);
    auto rootRef = root->SelfRef();
    engine.LoadScene("Sub/Second");
    EXPECT_TRUE(rootRef);  // nothing changes within the frame of the call
    journal.clear();
    engine.Step();
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(engine.ActiveSceneName(), "Sub/Second");
    EXPECT_NE(engine.Find("Keeper"), nullptr);
    EXPECT_NE(engine.Find("Second"), nullptr);
    // The old scene is torn down, children first, before anything in the new one awakes. The new
    // scene then starts and updates within the same frame.
    EXPECT_EQ(journal,
        (std::vector<std::string>{
            "destroy first-child", "destroy first-root", "awake second", "start second", "update second"}));
}

TEST_F(Scenes, AHandleNamesOneLoadOfItsScene) {
    EXPECT_FALSE(engine.ActiveScene().IsValid()) << "no scene is open yet";
    ASSERT_TRUE(engine.SwitchSceneNow("First"));
    const eng::Scene first = engine.ActiveScene();
    EXPECT_EQ(first.Name(), "First");
    EXPECT_TRUE(first.IsLoaded());
    EXPECT_EQ(engine.ActiveScene(), first);
    ASSERT_TRUE(engine.SwitchSceneNow("First"));
    EXPECT_NE(engine.ActiveScene(), first) << "the same file loaded again is another scene";
    // Scenes are told apart by load and not by name, so the old handle stays unloaded although a
    // scene called First is open again.
    EXPECT_FALSE(first.IsLoaded());
    EXPECT_EQ(engine.ActiveScene().Name(), "First");
}

TEST_F(Scenes, BackgroundLoadWaitsForActivation) {
    engine.SwitchSceneNow("First");
    auto op = engine.LoadSceneAsync("Sub/Second");
    op->SetAllowActivation(false);
    // While activation is held back, progress stops at 0.9 and the operation is not done, however
    // many frames pass.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);  // ready on the first look
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(engine.Find("Root"), nullptr);
    // This only gives permission; the switch itself happens in the Step that follows.
    op->SetAllowActivation(true);
    engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(engine.Find("Root"), nullptr);
    EXPECT_NE(engine.Find("Second"), nullptr);
}

// A background load held back from activation blocks no one: single loads asked for
// after it switch on their next frames, and it switches once it is allowed to.
TEST_F(Scenes, ABackgroundLoadWaitingForActivationLetsLaterSingleLoadsPass) {
    engine.SwitchSceneNow("First");
    auto op = engine.LoadSceneAsync("Sub/Second");
    op->SetAllowActivation(false);
    for (const char* name : {"Third", "First"}) {
        engine.LoadScene(name);
        // A single load is due as soon as it is asked for, although an older request is still
        // waiting.
        EXPECT_TRUE(engine.SceneSwitchDue()) << name;
        engine.Step();
        EXPECT_EQ(engine.ActiveSceneName(), name);
        EXPECT_FALSE(op->IsDone()) << name;
    }
    // A load held back does not count as a switch that is due. Once allowed it takes its turn
    // last, although it was asked for first.
    EXPECT_FALSE(engine.SceneSwitchDue());
    op->SetAllowActivation(true);
    engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(engine.ActiveSceneName(), "Sub/Second");
}

// What a frame draws in which a switch is asked for would show only while the next scene
// loads: it is not drawn. A background load waiting for activation leaves frames drawn.
TEST_F(Scenes, AFrameWhoseSceneIsReplacedIsNotDrawn) {
    engine.SwitchSceneNow("First");
    std::vector<std::string> drawn;
    std::function<void()> ask;
    engine.SetInputStep([&] {
        // Empties the request before running it, so each one is made in a single frame even though
        // the input step runs in all of them.
        if (auto a = std::exchange(ask, nullptr)) a();
    });
    // Notes which scene is active each time a frame is drawn, so a skipped frame shows up as a
    // missing entry.
    engine.SetRenderStep([&] { drawn.push_back(engine.ActiveSceneName()); });
    engine.Step();
    ask = [&] { engine.LoadScene("Sub/Second"); };
    engine.Step();
    engine.Step();
    // Three steps but two entries: the middle frame asked for the switch and was not drawn.
    EXPECT_EQ(drawn, (std::vector<std::string>{"First", "Sub/Second"}));

    drawn.clear();
    eng::AsyncOperationPtr op;
    ask = [&] {
        op = engine.LoadSceneAsync("First");
        op->SetAllowActivation(false);
    };
    engine.StepFrames(2);
    ask = [&] { op->SetAllowActivation(true); };
    engine.StepFrames(2);
    // Four frames, three entries. The frame that starts the held load and the one after it are
    // drawn, the one that allows activation is not, and the last shows the new scene.
    EXPECT_EQ(drawn, (std::vector<std::string>{"Sub/Second", "Sub/Second", "First"}));
}

TEST_F(Scenes, BadScenesAreReportedAndNothingChanges) {
    engine.SwitchSceneNow("First");
    for (const char* name : {"NoSuchScene", "Broken", ""}) {
        // Cleared in each round, so that the count of one belongs to this load alone.
        engine.ClearEscapedErrors();
        engine.LoadScene(name);
        engine.Step();
        ASSERT_EQ(engine.EscapedErrors().size(), 1u) << name;
        EXPECT_NE(engine.Find("Root"), nullptr) << name;
        EXPECT_EQ(engine.ActiveSceneName(), "First");
    }
    // The list still holds the error of the last round, the one with the empty name.
    EXPECT_NE(engine.EscapedErrors()[0].message.find("couldn't be loaded"), std::string::npos);
}

TEST_F(Scenes, BrokenFilesNameTheFileAndLine) {
    struct Case {
        const char* templatePath;
        const char* expected;
    };
    // The first case pins the line number and the wording. The second asks only for the file name
    // and the colon that leads into the line number, so the parser's own words are left open.
    for (auto c : {Case{"Templates/BadKind", "BadKind.prefab:4: unknown component kind 'NoSuchComponent'"},
             Case{"Templates/BadXml", "BadXml.prefab:"}}) {
        try {
            engine.GetResources().Load<eng::ObjectTemplate>(c.templatePath);
            // Reached only if the load did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.templatePath << " loaded";
        } catch (const eng::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST_F(Scenes, TemplateWithAMissingReferenceLeavesNothingBuilt) {
    // Loading succeeds, because references between objects are resolved only when the template is
    // instantiated.
    auto t = engine.GetResources().Load<eng::ObjectTemplate>("Templates/BadRef");
    ASSERT_TRUE(t);
    size_t before = engine.ObjectCount();
    try {
        eng::SceneFile::Instantiate(engine, *t->root, nullptr);
        ADD_FAILURE() << "instantiated";
    } catch (const eng::FileFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("BadRef.prefab:3: Probe.target: no object 'Nowhere'"), std::string::npos)
            << e.what();
    }
    // The objects made before the error was found have been removed again, so the count is back
    // where it was.
    EXPECT_EQ(engine.ObjectCount(), before);
    EXPECT_TRUE(journal.empty());  // no Awake ran for the half-built instance
}

TEST_F(Scenes, TemplatesInstantiateUnderAParentInTheirOwnPoseOrAtAWorldPose) {
    auto t = engine.GetResources().Load<eng::ObjectTemplate>("Templates/Card");
    ASSERT_TRUE(t);
    auto& parent = engine.CreateObject("Parent");
    parent.GetTransform().localPosition = {100, 0, 0};
    // Without a pose the template's own position is kept as local to the parent, so the parent's
    // 100 does not enter into it.
    auto& a = eng::SceneFile::Instantiate(engine, *t->root, &parent);
    EXPECT_EQ(a.Parent(), &parent);
    EXPECT_EQ(a.Tag(), "Player");
    EXPECT_EQ(a.GetTransform().localPosition, (eng::Vec3{1, 2, 0}));
    // Lookups by path also find inactive objects, as this one is.
    auto* deep = a.FindDescendant("Slot/Deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_FALSE(deep->ActiveSelf());
    EXPECT_EQ(a.GetComponent<Probe>()->target.TryGet(), deep);
    EXPECT_EQ(deep->GetComponent<Probe>()->target.TryGet(), &a);  // "." is the template root
    auto* slotProbe = a.FindDescendant("Slot")->GetComponent<Probe>();
    ASSERT_TRUE(slotProbe->sprite);
    EXPECT_EQ(slotProbe->sprite->width, 120);
    // Awake ran for every component, inactive ones included, in tree order.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake root", "awake slot", "awake deep"}));

    auto& b = eng::SceneFile::Instantiate(engine, *t->root, &parent, {5, 5, 0}, eng::Quat::Identity());
    EXPECT_NEAR(b.GetTransform().Position().x, 5, 1e-5);
    // The pose given is in world space. With the parent at x = 100, a world x of 5 needs a local x
    // of 5 - 100 = -95.
    EXPECT_NEAR(b.GetTransform().localPosition.x, -95, 1e-5);
    EXPECT_NE(&a, &b);
}
