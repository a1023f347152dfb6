#pragma once
// The drawing steps of a frame's new pictures, taken by whichever threads draw them, the
// largest first so that none is left alone at the end, and told to the renderer's thread
// as each is drawn, so that it makes each texture as soon as its picture is drawn rather
// than all of them at the end.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace eng::sdl {

class DrawingSteps {
public:
    struct Step {
        size_t job;
        int step;
        long long pixels;  // rasterized by the step
    };
    // `draw` draws a step, on any thread, distinct steps at once.
    static std::shared_ptr<DrawingSteps> Of(std::vector<Step> steps, std::function<void(const Step&)> draw);

    size_t Count() const { return m_steps.size(); }
    // Draws steps until none is left to take. A thread that comes only once all are taken
    // calls nothing: the steps' owner may be gone.
    void Draw();
    // Draws the next step, if one is left to take; false when none was.
    bool DrawOne();
    // On the renderer's thread: waits until a step is drawn, and gives those drawn since
    // the last call.
    std::vector<Step> WaitForDrawn();

private:
    DrawingSteps(std::vector<Step> steps, std::function<void(const Step&)> draw);
    std::vector<Step> m_steps;
    std::function<void(const Step&)> m_draw;
    size_t m_next = 0;  // under m_mutex
    std::mutex m_mutex;
    std::condition_variable m_drawnMore;
    std::vector<Step> m_drawn;
};

}  // namespace eng::sdl
