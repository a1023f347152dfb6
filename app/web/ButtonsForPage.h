#pragma once
// Tells the page, whenever they change, where the game's visible buttons are and where a
// banner could lie over the game (the spot the desktop's host would choose) with whether
// that spot is clear of every button: the page's host keeps its banner off the buttons
// as the screen changes under it. All in the game's screen pixels from the top left.
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Engine;
}

namespace pastelle::web {

class ButtonsForPage {
public:
    // Once a frame, after the frame's layout.
    void Update(eng::Engine& engine);

private:
    std::vector<eng::Rect> m_sent;
    int m_width = 0, m_height = 0;
};

}  // namespace pastelle::web
