// A steady frame's draw list is built without allocating, once the vector has room.
#include <gtest/gtest.h>

#include "bench/AllocationCounter.h"
#include "tests/engine/ui/UITree.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/support/TestEngine.h"

TEST(DrawListAllocation, ASteadyFrameDoesNotAllocate) {
    TestEngine engine(UIConfig());
    auto& cam = engine.CreateObject("Main").AddComponent<eng::Camera>();
    for (int i = 0; i < 20; ++i) {
        auto& r = engine.CreateObject("Sprite" + std::to_string(i)).AddComponent<eng::SpriteRenderer>();
        r.SetSprite(engine.GetResources().Load<eng::Sprite>("UI/Dot"));
        // Orders run from 20 down to 1, against the order of creation, so creation order alone
        // does not give the sorted list.
        r.sortingOrder = 20 - i;
    }
    auto& root = MakeCanvas(engine, "UIRoot", {.camera = &cam});
    MakeCanvas(engine, "Overlay");
    for (int i = 0; i < 20; ++i) {
        auto& panel = MakeStretched(root, "Panel" + std::to_string(i));
        panel.AddComponent<eng::CanvasGroup>().SetAlpha(0.9f);
        MakeImage(panel, "Image", {0, 0, 100, 100});
        MakeRect(panel, "Label", {0, 0, 100, 100})
            .AddComponent<eng::Text>()
            .SetText("a label long enough to live on the heap");
    }

    using pastelle::bench::AllocationCount;
    // The same vector serves both builds; a fresh one would have to allocate again in the second.
    std::vector<eng::DrawItem> items;
    std::uint64_t before = AllocationCount();
    eng::BuildDrawList(engine, items);  // the first frame sizes the buffers
    eng::RaycastUI(engine, {10, 10});
    // Without this, a counter stuck at zero would let the final check pass while measuring
    // nothing.
    ASSERT_GT(AllocationCount() - before, 0u);  // the count sees allocations
    size_t first = items.size();

    before = AllocationCount();
    eng::BuildDrawList(engine, items);
    eng::RaycastUI(engine, {10, 10});
    // An equal size shows that the second build replaced the items instead of appending to them,
    // and that the frame measured was as full as the first.
    EXPECT_EQ(items.size(), first);
    EXPECT_EQ(AllocationCount() - before, 0u);
}
