#pragma once
// The page's first frame made a few pictures at a time, between the browser's frames, so
// that the page can show how far it has got: rasterizing the start menu's pictures at a
// phone's pixels takes seconds on a slow phone, on the page's one thread, and a page
// whose thread never comes back shows nothing moving.
//
// The frame's items are presented from the top down, each step the part of the frame from
// one more large picture to its top, and the last step the whole frame. A part from an
// item up holds everything that may hide that item, so each step makes the pictures the
// whole frame shows, no others, and keeps those of the steps before (a picture of the
// frame just drawn is never let go). The parts are presented to a canvas the page does
// not show yet.
#include <cstddef>
#include <vector>

#include "engine/graphics/DrawList.h"

namespace eng::sdl {
class FrameRenderer;
}

namespace pastelle::web {

class FirstFrameInSteps {
public:
    // Takes the frame to make, on a screen of that size. Its items point into the scene,
    // which must not change until the frame is done (the game is not stepped meanwhile).
    void Begin(const std::vector<eng::DrawItem>& items, int screenWidth, int screenHeight);
    bool Making() const { return m_making; }
    // Presents steps until `seconds` have passed; true once the last, the whole frame, is
    // presented. A step's pictures are made first, a drawing step at a time (at least one
    // a call), so that even the largest picture, rasterized band by band, lets the page
    // show how far it has got between calls. `told(done, steps)` hears each step made,
    // `done` counting the one in the making by the share of it drawn.
    template <typename Told> bool Continue(eng::sdl::FrameRenderer& renderer, double seconds, Told told) {
        const double end = Now() + seconds;
        do {
            if (!PrepareNext(renderer, end - Now())) {
                told(double(m_done) + ShareMade(renderer), m_starts.size());
                return false;
            }
            PresentNext(renderer);
            told(double(m_done), m_starts.size());
        } while (m_making && Now() < end);
        return !m_making;
    }

private:
    static double Now();
    // The next step's part of the frame, its pictures made until `seconds` have passed;
    // true once they all are.
    bool PrepareNext(eng::sdl::FrameRenderer& renderer, double seconds);
    static double ShareMade(const eng::sdl::FrameRenderer& renderer);
    void PresentNext(eng::sdl::FrameRenderer& renderer);

    std::vector<eng::DrawItem> m_items, m_part;
    std::vector<std::size_t> m_starts;  // of each step's part, from the top down; 0 last
    std::size_t m_done = 0;
    bool m_making = false;
};

}  // namespace pastelle::web
