// Canvas groups combine down the tree: alpha multiplies, interactable and ray blocking AND,
// a group that ignores its parents starts afresh. Changes are traced.
#include <gtest/gtest.h>

#include <optional>

#include "UITree.h"
#include "tests/support/TraceLines.h"

using eng::CanvasGroup;
using eng::GroupState;

namespace {
// The settings one case puts on one group. The defaults describe a group that changes nothing, so
// a case names just what differs. Written without names, the values go alpha, interactable,
// blocks, ignoreParents, enabled: {0, false, false, false, false} is a hidden group that keeps its
// parents and is switched off.
struct GroupSpec {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool ignoreParents = false;
    bool enabled = true;
};
}  // namespace

TEST(CanvasGroups, CombineDownTheTree) {
    struct Case {
        const char* name;
        // An empty optional means no component at all, while GroupSpec{} adds one with neutral
        // values; both must leave the combined state as it was.
        std::optional<GroupSpec> a, b, c;  // groups on Root/A, A/B, B/C; the state is read at C/D
        GroupState expected;
    };
    // In the last case about ignoring, A has alpha 0, B ignores it and starts again at 0.5, and C
    // multiplies that by its own 0.5, giving 0.25. Had A counted, the product would be 0.
    std::vector<Case> cases{
        {"no groups", {}, {}, {}, {1, true, true}},
        {"alphas multiply", GroupSpec{.alpha = 0.5f}, GroupSpec{.alpha = 0.5f}, {}, {0.25f, true, true}},
        {"one locked group locks below", GroupSpec{.interactable = false}, {}, GroupSpec{}, {1, false, true}},
        {"one non-blocking group lets rays through below", {}, GroupSpec{.blocks = false}, {}, {1, true, false}},
        {"ignoring parents starts afresh", GroupSpec{0, false, false}, {},
            GroupSpec{.alpha = 0.8f, .ignoreParents = true}, {0.8f, true, true}},
        {"groups below an ignoring one still combine", GroupSpec{.alpha = 0},
            GroupSpec{.alpha = 0.5f, .ignoreParents = true}, GroupSpec{.alpha = 0.5f}, {0.25f, true, true}},
        {"a paused panel: visible, locked, still blocking", GroupSpec{}, GroupSpec{.interactable = false}, {},
            {1, false, true}},
        {"a hidden panel", GroupSpec{}, GroupSpec{0, false, false}, {}, {0, false, false}},
        {"a switched-off group counts for nothing", {}, GroupSpec{0, false, false, false, false}, {}, {1, true, true}},
    };
    // A fresh engine for each case keeps one case's groups out of the next.
    for (auto& c : cases) {
        TestEngine engine(UIConfig());
        auto& root = MakeCanvas(engine, "UIRoot");
        auto& a = MakeStretched(root, "A");
        auto& b = MakeStretched(a, "B");
        auto& cObj = MakeStretched(b, "C");
        auto& d = MakeStretched(cObj, "D");
        auto add = [](eng::SceneObject& o, const std::optional<GroupSpec>& group) {
            if (!group) return;
            auto& g = o.AddComponent<CanvasGroup>();
            g.SetState(group->alpha, group->interactable, group->blocks);
            g.ignoreParentGroups = group->ignoreParents;
            g.SetEnabled(group->enabled);
        };
        add(a, c.a);
        add(b, c.b);
        add(cObj, c.c);
        // The object D has no group of its own, so whatever is read here has come down from the
        // three above it.
        GroupState s = eng::CombinedGroupState(d);
        EXPECT_FLOAT_EQ(s.alpha, c.expected.alpha) << c.name;
        // The alpha alone has its own function, which must agree with the full state in all the
        // cases.
        EXPECT_FLOAT_EQ(eng::CombinedGroupAlpha(d), c.expected.alpha) << c.name;  // found from below
        EXPECT_EQ(s.interactable, c.expected.interactable) << c.name;
        EXPECT_EQ(s.blocksRaycasts, c.expected.blocksRaycasts) << c.name;
    }
}

TEST(CanvasGroups, ChangesAreTracedOnce) {
    TraceLines trace;
    TestEngine engine(UIConfig());
    auto& root = MakeCanvas(engine, "UIRoot");
    auto& g = MakeStretched(root, "Panel").AddComponent<CanvasGroup>();
    g.SetAlpha(0.5f);
    g.SetAlpha(0.5f);         // no change, no line
    g.SetInteractable(true);  // no change, no line
    // Three values change in one call, yet the trace below has one line for it.
    g.SetState(0, false, false);
    // A line carries the whole state, so alpha 0 and interactable false show up again although
    // just the blocking changed.
    g.SetBlocksRaycasts(true);
    g.SetAlpha(3);  // clamped to 1
    EXPECT_EQ(trace.Of("group"),
        (std::vector<std::string>{
            R"({"ev":"group","obj":"UIRoot/Panel","alpha":0.5,"interactable":true,"blocks":true})",
            R"({"ev":"group","obj":"UIRoot/Panel","alpha":0,"interactable":false,"blocks":false})",
            R"({"ev":"group","obj":"UIRoot/Panel","alpha":0,"interactable":false,"blocks":true})",
            R"({"ev":"group","obj":"UIRoot/Panel","alpha":1,"interactable":false,"blocks":true})",
        }));
    // The stored value is the clamped one, the same as in the trace.
    EXPECT_FLOAT_EQ(g.Alpha(), 1);
}
