// The descendant lookups under both frameworks' helpers.
#include "engine/core/Descendants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

namespace eng {
namespace {

// An empty component that merely tags objects, so the tests decide which of them a lookup can
// find.
struct Mark : Component {};

class DescendantsTest : public ::testing::Test {
protected:
    // panel (Mark) / row / { go (Mark), later (Mark, hidden) }, and a child with no mark.
    void SetUp() override {
        panel.AddComponent<Mark>();
        go.AddComponent<Mark>();
        later.AddComponent<Mark>();
        // Hidden after it gets its mark, so that the tests can show lookups do not skip inactive
        // objects.
        later.SetActive(false);
    }
    TestEngine engine{TestEngine::CoreOnly{}};
    // The order of these members matters: they are initialised from top to bottom, and each object
    // needs the engine and its parent to exist already.
    SceneObject& panel = engine.CreateObject("Panel");
    SceneObject& row = engine.CreateObject("Row", &panel);
    SceneObject& go = engine.CreateObject("Button-Go", &row);
    SceneObject& later = engine.CreateObject("Button-Later", &row);
    SceneObject& plain = engine.CreateObject("Plain", &panel);

    // Reduces the found components to their owners' names, keeping the order so that the walk
    // itself can be compared.
    static std::vector<std::string> Names(const std::vector<Ref<Mark>>& found) {
        std::vector<std::string> out;
        for (auto& m : found) out.push_back(m->Owner().Name());
        return out;
    }
};

TEST_F(DescendantsTest, ComponentAtFollowsTheSlashPathAndNeedsTheComponent) {
    const Transform& root = panel.GetTransform();
    EXPECT_EQ(ComponentAt<Mark>(root, "Row/Button-Later")->Owner().Name(), "Button-Later") << "hidden ones count";
    EXPECT_FALSE(ComponentAt<Mark>(root, "Row")) << "no such component";
    EXPECT_FALSE(ComponentAt<Mark>(root, "Row/Nothing")) << "no such descendant";
    EXPECT_FALSE(ComponentAt<Mark>(root, "Plain"));
}

TEST_F(DescendantsTest, ComponentsBelowWalkParentFirstAndFilterByName) {
    const Transform& root = panel.GetTransform();
    // An empty filter lets every name through, and the starting object counts too. Row has no mark
    // and is left out, yet the walk still goes on to its children.
    EXPECT_EQ(Names(ComponentsBelow<Mark>(root, "")), (std::vector<std::string>{"Panel", "Button-Go", "Button-Later"}));
    EXPECT_EQ(Names(ComponentsBelow<Mark>(root, "Later")), std::vector<std::string>{"Button-Later"});
    EXPECT_TRUE(ComponentsBelow<Mark>(root, "later").empty()) << "case counts";
    // Starting at Row leaves Panel outside the search, although Panel has a mark as well.
    EXPECT_EQ(Names(ComponentsBelow<Mark>(row.GetTransform(), "Button")),
        (std::vector<std::string>{"Button-Go", "Button-Later"}));
}

}  // namespace
}  // namespace eng
