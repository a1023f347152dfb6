#pragma once
// Where the game's frame goes in a window of another size: scaled to fit, keeping its
// shape, centred on whole pixels; the window's spare area around it is a letterbox.
// Pointer positions map back through the same scaling, so the game sees its own pixels.
#include "engine/core/Math.h"

namespace eng::sdl {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class WindowFit {
public:
    WindowFit(int frameWidth, int frameHeight, int windowWidth, int windowHeight);

    // The frame's place in the window, in window pixels.
    const PixelRect& Frame() const { return m_frame; }
    // The frame is shown pixel for pixel, with no letterbox.
    bool Identity() const;
    // A window point in frame pixels (outside the frame for a point in the letterbox).
    Vec2 ToFrame(Vec2 windowPoint) const;

private:
    int m_frameWidth, m_frameHeight;
    PixelRect m_frame;
};

// Where to put a window of `width` × `height` that replaces one at `old` (the game turned
// its screen): the same centre, shrunk keeping its shape where it is larger than `usable`,
// and moved wholly inside `usable`. Rectangles include the window's decorations.
PixelRect PlaceWindow(const PixelRect& old, int width, int height, const PixelRect& usable);

}  // namespace eng::sdl
