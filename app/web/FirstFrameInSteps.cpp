#include "app/web/FirstFrameInSteps.h"

#include <emscripten.h>

#include "engine/sdl/render/FrameRenderer.h"

namespace pastelle::web {

namespace {
// A step is worth its painting where a picture of at least this share of the screen's
// pixels starts it: smaller ones rasterize within a few milliseconds, and each step paints
// and presents its part of the frame.
constexpr double kStepShare = 1.0 / 16;

double PicturePixels(const eng::DrawItem& item) {
    if (item.kind != eng::DrawItem::Kind::Sprite || !item.sprite) return 0;
    const bool sized = item.pictureSize.x > 0 && item.pictureSize.y > 0;
    return sized ? double(item.pictureSize.x) * item.pictureSize.y : double(item.screen.width) * item.screen.height;
}
}  // namespace

void FirstFrameInSteps::Begin(const std::vector<eng::DrawItem>& items, int screenWidth, int screenHeight) {
    m_items = items;
    m_starts.clear();
    const double stepPixels = kStepShare * screenWidth * screenHeight;
    for (std::size_t i = items.size(); i-- > 1;)
        if (PicturePixels(items[i]) >= stepPixels) m_starts.push_back(i);
    m_starts.push_back(0);
    m_done = 0;
    m_making = true;
}

double FirstFrameInSteps::Now() { return emscripten_get_now() / 1000.0; }

bool FirstFrameInSteps::PrepareNext(eng::sdl::FrameRenderer& renderer, double seconds) {
    const std::size_t start = m_starts[m_done];
    m_part.assign(m_items.begin() + static_cast<std::ptrdiff_t>(start), m_items.end());
    return renderer.PrepareWithin(m_part, seconds);
}

double FirstFrameInSteps::ShareMade(const eng::sdl::FrameRenderer& renderer) { return renderer.ShareMade(); }

void FirstFrameInSteps::PresentNext(eng::sdl::FrameRenderer& renderer) {
    ++m_done;
    renderer.Present(m_part);
    m_making = m_done < m_starts.size();
}

}  // namespace pastelle::web
