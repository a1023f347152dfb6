/*
 * Lays out a banner and a full-screen page as plain draw items, scaled from the screen's shorter
 * side. PlaceBanner picks a rectangle from BannerSpots by its overlap with the buttons, and
 * AppendBanner draws into the rectangle it is given.
 */
#include "app/HostViews.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pastelle {
namespace {
constexpr uint32_t kPlum = 0x5B4B6B, kCream = 0xFFF6E5;

eng::DrawItem Flat(const eng::Rect& r, uint32_t rgb) {
    eng::DrawItem d;
    d.kind = eng::DrawItem::Kind::Sprite;
    d.screen = r;
    d.color = eng::Color::FromHex(rgb);
    return d;
}

eng::DrawItem Text(const eng::Rect& r, const std::string& text, float size, uint32_t rgb) {
    eng::DrawItem d;
    d.kind = eng::DrawItem::Kind::Text;
    d.screen = r;
    d.color = eng::Color::FromHex(rgb);
    // Only the address is stored, so the caller's string must live until the items have been
    // painted; a temporary would leave a dangling pointer.
    d.text = &text;
    d.fontSize = size;
    d.align = eng::TextAlign::MiddleCenter;
    return d;
}

// Rectangles that merely touch have a width or height of 0 and count as not overlapping.
float Overlap(const eng::Rect& a, const eng::Rect& b) {
    float w = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
    float h = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The minimum of 1 keeps the sizes from turning zero or negative on an empty screen.
float ShortSide(int width, int height) { return float(std::max(1, std::min(width, height))); }
}  // namespace

// The order is the order of preference: all six positions at one size come before the next smaller
// size. On a 540 by 960 screen the first spot is 70 high, 322 wide and starts at x = 109, y = 890.
std::vector<eng::Rect> BannerSpots(int width, int height) {
    std::vector<eng::Rect> spots;
    float W = float(width), H = float(height);
    for (float size : {0.13f, 0.1f, 0.07f}) {
        float h = std::round(ShortSide(width, height) * size), w = std::round(h * 4.6f), mid = std::round((W - w) / 2);
        for (eng::Rect r : {eng::Rect{mid, H - h, w, h}, eng::Rect{mid, 0, w, h}, eng::Rect{0, H - h, w, h},
                 eng::Rect{W - w, H - h, w, h}, eng::Rect{0, 0, w, h}, eng::Rect{W - w, 0, w, h}})
            spots.push_back(r);
    }
    return spots;
}

float CoveredArea(const eng::Rect& spot, const std::vector<eng::Rect>& buttons) {
    float covered = 0;
    for (const eng::Rect& b : buttons) covered += Overlap(spot, b);
    return covered;
}

// The first spot clear of every button wins at once. Otherwise the least covered one is taken, and
// the strict comparison keeps the earlier, larger or preferred spot on a tie.
eng::Rect PlaceBanner(int width, int height, const std::vector<eng::Rect>& buttons) {
    eng::Rect best;
    float least = std::numeric_limits<float>::max();
    for (const eng::Rect& spot : BannerSpots(width, height)) {
        float covered = CoveredArea(spot, buttons);
        if (covered == 0) return spot;
        if (covered < least) {
            least = covered;
            best = spot;
        }
    }
    return best;
}

// At 540 by 960 the side is 76 and the margin 22, which puts the button at x = 442, y = 22.
eng::Rect CloseButtonRect(int width, int height) {
    float s = ShortSide(width, height), side = std::round(s * 0.14f), margin = std::round(s * 0.04f);
    return {float(width) - side - margin, margin, side, side};
}

void AppendBanner(std::vector<eng::DrawItem>& items, const eng::Rect& b, const std::string& label) {
    // The cream panel is inset by the rim and must follow the plum one, whose edge stays visible.
    // A height of 70 gives a rim of 4; low banners keep at least 2.
    float rim = std::max(2.0f, std::round(b.height / 16));
    items.push_back(Flat(b, kPlum));
    items.push_back(Flat({b.x + rim, b.y + rim, b.width - 2 * rim, b.height - 2 * rim}, kCream));
    items.push_back(Text(b, label, std::round(b.height * 0.4f), kPlum));
}

void AppendPage(
    std::vector<eng::DrawItem>& items, int width, int height, const PageLook& look, const std::string& closeLabel) {
    float W = float(width), H = float(height), s = ShortSide(width, height);
    // The background fills the whole screen, so it has to be added before the texts and the
    // button.
    items.push_back(Flat({0, 0, W, H}, look.background));
    float titleSize = std::round(s * 0.09f), lineSize = std::round(s * 0.06f);
    items.push_back(Text({0, H * 0.3f, W, titleSize * 1.5f}, look.title, titleSize, kPlum));
    items.push_back(Text({W * 0.08f, H * 0.45f, W * 0.84f, H * 0.3f}, look.line, lineSize, kPlum));
    if (!look.closeButton) return;
    eng::Rect close = CloseButtonRect(width, height);
    items.push_back(Flat(close, kPlum));
    items.push_back(Text(close, closeLabel, std::round(close.height * 0.6f), kCream));
}

}  // namespace pastelle
