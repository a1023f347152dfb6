// A steady frame's draw list is built without allocating, once the vector has room.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "tests/engine/ui/UITree.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {
bool g_counting = false;
size_t g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(DrawListAllocation, ASteadyFrameDoesNotAllocate) {
    eng::Engine engine(UIConfig());
    auto& cam = engine.CreateObject("Main").AddComponent<eng::Camera>();
    for (int i = 0; i < 20; ++i) {
        auto& r = engine.CreateObject("Sprite" + std::to_string(i)).AddComponent<eng::SpriteRenderer>();
        r.SetSprite(engine.GetResources().Load<eng::Sprite>("UI/Dot"));
        r.sortingOrder = 20 - i;
    }
    auto& root = MakeCanvas(engine, "UIRoot", {.camera = &cam});
    MakeCanvas(engine, "Overlay");
    for (int i = 0; i < 20; ++i) {
        auto& panel = MakeStretched(root, "Panel" + std::to_string(i));
        panel.AddComponent<eng::CanvasGroup>().SetAlpha(0.9f);
        MakeImage(panel, "Image", {0, 0, 100, 100});
        MakeRect(panel, "Label", {0, 0, 100, 100}).AddComponent<eng::Text>().SetText("a label long enough to live on the heap");
    }

    std::vector<eng::DrawItem> items;
    g_counting = true;
    eng::BuildDrawList(engine, items);  // the first frame sizes the buffers
    eng::RaycastUI(engine, {10, 10});
    g_counting = false;
    ASSERT_GT(g_allocations, 0u);  // the count sees allocations
    size_t first = items.size();

    g_allocations = 0;
    g_counting = true;
    eng::BuildDrawList(engine, items);
    eng::RaycastUI(engine, {10, 10});
    g_counting = false;
    EXPECT_EQ(items.size(), first);
    EXPECT_EQ(g_allocations, 0u);
}
