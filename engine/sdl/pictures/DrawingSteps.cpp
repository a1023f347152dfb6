/*
 * Hands out steps by an index advanced under the mutex, so each is taken once, and draws outside
 * it, so that threads draw in parallel. Finished steps gather in a list the waiting thread
 * empties.
 */
#include "engine/sdl/pictures/DrawingSteps.h"

#include <algorithm>
#include <utility>

namespace eng::sdl {

std::shared_ptr<DrawingSteps> DrawingSteps::Of(std::vector<Step> steps, std::function<void(const Step&)> draw) {
    return std::shared_ptr<DrawingSteps>(new DrawingSteps(std::move(steps), std::move(draw)));
}

DrawingSteps::DrawingSteps(std::vector<Step> steps, std::function<void(const Step&)> draw)
    : m_steps(std::move(steps)), m_draw(std::move(draw)) {
    std::stable_sort(m_steps.begin(), m_steps.end(), [](const Step& a, const Step& b) { return a.pixels > b.pixels; });
}

void DrawingSteps::Draw() {
    while (DrawOne()) {
    }
}

bool DrawingSteps::DrawOne() {
    size_t n = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_next == m_steps.size()) return false;
        n = m_next++;
    }
    // Read without the lock: `m_steps` does not change after construction.
    m_draw(m_steps[n]);
    std::lock_guard lock(m_mutex);
    m_drawn.push_back(m_steps[n]);
    m_drawnMore.notify_one();
    return true;
}

// Once every step has been handed back, another call would wait forever.
std::vector<DrawingSteps::Step> DrawingSteps::WaitForDrawn() {
    std::vector<Step> drawn;
    std::unique_lock lock(m_mutex);
    m_drawnMore.wait(lock, [&] { return !m_drawn.empty(); });
    drawn.swap(m_drawn);
    return drawn;
}

}  // namespace eng::sdl
