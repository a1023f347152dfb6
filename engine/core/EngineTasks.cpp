// The engine's resumable tasks: started on a component, resumed when their wait is over.
#include "engine/core/Engine.h"
#include "engine/core/TaskRun.h"

namespace eng {

// The first step runs at once, inside this call, and the task joins the list only if it is still
// waiting afterwards. Tasks started during that step therefore stand ahead of it in the list.
void Engine::StartTask(Component& owner, Task task) {
    auto run = std::make_unique<TaskRun>();
    run->handle = task.Release();
    if (!run->handle) return;
    run->ownerLife = owner.Life();
    run->ownerObjectLife = owner.Owner().Life();
    run->ownerObject = &owner.Owner();
    auto h = run->handle;
    h.resume();
    if (h.promise().error) {
        auto err = h.promise().error;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) { ReportEscapedError("task", e.what()); } catch (...) {
            ReportEscapedError("task", "unknown error");
        }
        return;
    }
    if (h.done()) return;
    m_tasks.push_back(std::move(run));
}

size_t Engine::RunningTaskCount() const { return m_tasks.size(); }

void Engine::ResumeTasks() {
    // The count is fixed up front, so tasks started during this pass are first looked at in the
    // next one.
    size_t n = m_tasks.size();
    for (size_t i = 0; i < n; ++i) {
        TaskRun* run = m_tasks[i].get();
        // The life records are tested first because ownerObject is a raw pointer, to be followed
        // only while its object is alive.
        if (!run->ownerLife->alive || !run->ownerObjectLife->alive || run->ownerObject->m_destroyPending) {
            run->handle.destroy();
            run->handle = {};
            continue;
        }
        auto& w = run->handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case TaskWait::Kind::None: ready = true; break;
            // A wait holding frame 10 is ready from frame 11 on, not within frame 10 itself.
            case TaskWait::Kind::NextFrame: ready = m_frame > w.frame; break;
            case TaskWait::Kind::GameSeconds: ready = m_gameTime >= w.until - 1e-9; break;
            case TaskWait::Kind::RealSeconds: ready = m_realTime >= w.until - 1e-9; break;
            case TaskWait::Kind::Operation: ready = !w.operation || w.operation->IsDone(); break;
        }
        if (!ready) continue;
        // Cleared before resuming, since the step writes its next wait into this same place;
        // clearing afterwards would wipe that out.
        w = TaskWait{};
        auto h = run->handle;
        h.resume();
        // The vector may have grown inside the step; re-read the run.
        run = m_tasks[i].get();
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) { ReportEscapedError("task", e.what()); } catch (...) {
                ReportEscapedError("task", "unknown error");
            }
            h.destroy();
            run->handle = {};
        } else if (h.done()) {
            h.destroy();
            run->handle = {};
        }
    }
    // Ended runs only had their handles emptied above, so the indexes held during the loop; they
    // are removed here in one go.
    std::erase_if(m_tasks, [](auto& r) { return !r->handle; });
}

}  // namespace eng
