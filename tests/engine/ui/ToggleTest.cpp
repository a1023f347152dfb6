// Toggles: a click flips them, listeners hear of changes only, changes are traced.
#include <gtest/gtest.h>

#include "UITree.h"
#include "tests/support/Tap.h"
#include "tests/support/TraceLines.h"

namespace {

// A tap must flip the toggle, tell its listeners the new value and leave a line in the trace. The
// fixture puts one toggle under a canvas; SetUp adds the event system and a listener that writes
// each value it hears into heard. The tests hold that record against the trace, which also notes
// the silent changes that listeners miss.
class Toggles : public ::testing::Test {
protected:
    // Declared before the engine, so it exists when the engine is built and outlives it.
    TraceLines trace;
    TestEngine engine{UIConfig()};
    eng::SceneObject& root = MakeCanvas(engine, "UIRoot");
    eng::Toggle& toggle = MakeImage(root, "Music", {100, 100, 200, 200}).AddComponent<eng::Toggle>();
    std::vector<bool> heard;
    void SetUp() override {
        MakeEventSystem(engine, &root);
        toggle.onValueChanged += [this](bool on) { heard.push_back(on); };
    }
};

}  // namespace

TEST_F(Toggles, ClicksFlipAndListenersHear) {
    EXPECT_TRUE(toggle.IsOn());
    TapUI(engine, "Music");
    EXPECT_FALSE(toggle.IsOn());
    TapUI(engine, "Music");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(trace.Of("toggle"),
        (std::vector<std::string>{R"({"ev":"toggle","obj":"UIRoot/Music","value":false})",
            R"({"ev":"toggle","obj":"UIRoot/Music","value":true})"}));
}

TEST_F(Toggles, OnlyChangesAreHeard) {
    struct Step {
        const char* what;
        bool on;
        bool notify;
        std::vector<bool> heardAfter;
        size_t tracedAfter;
    };
    // One toggle goes through all the rows, so heardAfter and tracedAfter are totals so far and a
    // row depends on those above it.
    std::vector<Step> steps{
        {"set to the value it has", true, true, {}, 0},
        {"set off", false, true, {false}, 1},
        {"set off again", false, true, {false}, 1},
        {"set on silently", true, false, {false}, 2},  // the listeners do not hear, the trace does
        {"set on again", true, true, {false}, 2},
        {"set off", false, true, {false, false}, 3},
    };
    for (auto& s : steps) {
        if (s.notify) toggle.SetIsOn(s.on);
        else toggle.SetIsOnWithoutNotify(s.on);
        EXPECT_EQ(toggle.IsOn(), s.on) << s.what;
        EXPECT_EQ(heard, s.heardAfter) << s.what;
        EXPECT_EQ(trace.Of("toggle").size(), s.tracedAfter) << s.what;
    }
}

TEST_F(Toggles, ALockedToggleDoesNotFlip) {
    toggle.interactable = false;
    TapUI(engine, "Music");
    EXPECT_TRUE(toggle.IsOn());
    // The toggle's own lock is lifted before the group's is set, so each is shown to hold alone.
    toggle.interactable = true;
    root.AddComponent<eng::CanvasGroup>().SetInteractable(false);
    TapUI(engine, "Music");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(heard.empty());
}
