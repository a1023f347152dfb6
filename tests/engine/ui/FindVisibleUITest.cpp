// Finding the UI element a script or test taps: by name or path suffix, visible ones only.
#include <gtest/gtest.h>

#include "UITree.h"

using eng::FindVisibleUI;
using eng::SceneObject;

TEST(FindVisibleUI, ByNameOrPathAmongVisibleElements) {
    TestEngine engine(UIConfig());
    auto& root = MakeCanvas(engine, "UIRoot");
    auto& hiddenPanel = MakeStretched(root, "Start");
    auto& hiddenClose = MakeImage(hiddenPanel, "Close", {0, 0, 100, 100});
    hiddenPanel.AddComponent<eng::CanvasGroup>().SetAlpha(0);
    auto& shownPanel = MakeStretched(root, "Setting");
    auto& shownClose = MakeImage(shownPanel, "Close", {0, 0, 100, 100});
    auto& inactive = MakeImage(shownPanel, "Help", {0, 0, 100, 100});
    inactive.SetActive(false);
    engine.CreateObject("Plain", &shownPanel);  // no UI rectangle
    auto& outside = engine.CreateObject("Outside");
    outside.AddComponent<eng::RectTransform>();

    struct Case {
        const char* query;
        SceneObject* expected;
    };
    std::vector<Case> cases{
        {"Close", &shownClose},  // the first one is transparent
        {"Setting/Close", &shownClose},
        {"UIRoot/Setting/Close", &shownClose},
        {"ting/Close", nullptr},   // paths match at name boundaries
        {"Start/Close", nullptr},  // transparent
        {"Help", nullptr},         // inactive
        {"Plain", nullptr},        // not a UI element
        {"Outside", nullptr},      // not under a canvas
        {"Setting", &shownPanel},
        {"", nullptr},
    };
    for (auto& c : cases) EXPECT_EQ(FindVisibleUI(engine, c.query), c.expected) << c.query;

    hiddenPanel.GetComponent<eng::CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_EQ(FindVisibleUI(engine, "Close"), &hiddenClose);
    root.GetComponent<eng::Canvas>()->SetEnabled(false);
    EXPECT_EQ(FindVisibleUI(engine, "Close"), nullptr);
}
