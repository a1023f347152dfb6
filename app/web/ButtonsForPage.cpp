/*
 * Compares each frame's button rectangles and screen size with those last sent, and calls into the
 * page's JavaScript only when they differ.
 */
#include "app/web/ButtonsForPage.h"

#include <emscripten.h>

#include "app/HostViews.h"
#include "app/VisibleButtons.h"
#include "engine/core/EngineParts.h"
#include "engine/core/Platform.h"

namespace pastelle::web {
namespace {
// `rects` holds `count` rectangles as x, y, width, height, then the banner's spot.
EM_JS(void, TellPageButtons, (const float* rects, int count, int spotFree), {
    if (!Module.onVisibleButtons) return;
    function rect(i) {
        // Turns the byte address into an index of 4-byte floats; rectangle 2 starts 8 floats in.
        const at = (rects >> 2) + 4 * i;
        return {x : HEAPF32[at], y : HEAPF32[at + 1], width : HEAPF32[at + 2], height : HEAPF32[at + 3]};
    }
    const buttons = [];
    for (let i = 0; i < count; ++i) buttons.push(rect(i));
    Module.onVisibleButtons(buttons, spotFree ? rect(count) : null);
});
}  // namespace

void ButtonsForPage::Update(eng::Engine& engine) {
    std::vector<eng::Rect> rects;
    for (const VisibleButton& b : VisibleButtons(engine)) rects.push_back(b.rect);
    const eng::ScreenState& screen = eng::ScreenOf(engine);
    int width = screen.Width(), height = screen.Height();
    if (rects == m_sent && width == m_width && height == m_height) return;
    // Stored before the banner's spot is appended, or the next frame's comparison would never
    // match.
    m_sent = rects;
    m_width = width;
    m_height = height;
    eng::Rect spot = PlaceBanner(width, height, rects);
    bool free = CoveredArea(spot, rects) == 0;
    rects.push_back(spot);
    // The spot makes the list non-empty even without buttons, so front() is valid; the count
    // leaves it out.
    TellPageButtons(&rects.front().x, int(rects.size()) - 1, free ? 1 : 0);
}

}  // namespace pastelle::web
