#pragma once
// A surface that one thread gives, once, and others wait for: the pixels of a texture
// that the renderer's thread makes while helpers already rasterize the bands that are
// copied into it. The giver must not be a thread that waits for it, nor one that runs
// tasks only after it (a pool without threads runs each task on its poster: see
// BackgroundTasks).
#include <latch>

struct SDL_Surface;

namespace eng::sdl {

class SurfaceHandOff {
public:
    // `surface` (nullptr: none after all) is the waiters' from now on.
    void Give(SDL_Surface* surface) {
        m_surface = surface;
        m_given.count_down();
    }
    SDL_Surface* Await() const {
        m_given.wait();
        return m_surface;
    }
    // Without waiting: what was given, or nullptr while nothing is.
    SDL_Surface* IfGiven() const { return m_given.try_wait() ? m_surface : nullptr; }

private:
    SDL_Surface* m_surface = nullptr;  // written before m_given counts down
    std::latch m_given{1};
};

}  // namespace eng::sdl
