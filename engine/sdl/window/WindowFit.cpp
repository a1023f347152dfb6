/*
 * Works in whole pixels: the constructor rounds and stores the frame's place once, and Identity
 * and ToFrame read that stored rectangle, so mapped points agree with what is shown; PlaceWindow
 * keeps no state.
 */
#include "engine/sdl/window/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

WindowFit::WindowFit(int frameWidth, int frameHeight, int windowWidth, int windowHeight)
    : m_frameWidth(std::max(frameWidth, 1)), m_frameHeight(std::max(frameHeight, 1)) {
    // The smaller ratio makes both sides fit: a 480 × 800 frame in a 1080 × 1920 window gets
    // min(2.25, 2.4) = 2.25, so 1080 × 1800 at (0, 60).
    double scale = std::min(double(windowWidth) / m_frameWidth, double(windowHeight) / m_frameHeight);
    m_frame.width = std::max(1, int(std::lround(m_frameWidth * scale)));
    m_frame.height = std::max(1, int(std::lround(m_frameHeight * scale)));
    m_frame.x = (windowWidth - m_frame.width) / 2;
    m_frame.y = (windowHeight - m_frame.height) / 2;
}

bool WindowFit::Identity() const {
    return m_frame.x == 0 && m_frame.y == 0 && m_frame.width == m_frameWidth && m_frame.height == m_frameHeight;
}

Vec2 WindowFit::ToFrame(Vec2 p) const {
    return {float((p.x - m_frame.x) * double(m_frameWidth) / m_frame.width),
        float((p.y - m_frame.y) * double(m_frameHeight) / m_frame.height)};
}

PixelRect PlaceWindow(const PixelRect& old, int width, int height, const PixelRect& usable) {
    double shrink =
        std::min({1.0, double(usable.width) / std::max(width, 1), double(usable.height) / std::max(height, 1)});
    PixelRect r;
    r.width = std::clamp(int(std::lround(width * shrink)), 1, std::max(1, usable.width));
    r.height = std::clamp(int(std::lround(height * shrink)), 1, std::max(1, usable.height));
    // Halving once, at the end, keeps the centre exact: old x 100 and width 400 with new width 800
    // give (200 + 400 - 800) / 2 = -100, before the clamp below.
    r.x = (2 * old.x + old.width - r.width) / 2;
    r.y = (2 * old.y + old.height - r.height) / 2;
    r.x = std::clamp(r.x, usable.x, usable.x + usable.width - r.width);
    r.y = std::clamp(r.y, usable.y, usable.y + usable.height - r.height);
    return r;
}

}  // namespace eng::sdl
