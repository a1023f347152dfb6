/*
 * Runs coroutines step by step for the components that own them. Start takes the handle out of the
 * Task, runs the first step and keeps the run only if it is still suspended. ResumeDue then checks
 * each stored wait against the clock, resumes the ones that are over and drops finished, failed or
 * orphaned runs.
 */
#include "engine/core/TaskRunner.h"

#include "engine/core/ErrorSink.h"
#include "engine/core/FrameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TaskRun.h"

namespace eng {

TaskRunner::TaskRunner(ErrorSink& errors) : m_errors(errors) {}
// Defaulted here because destroying the unique_ptrs needs the full TaskRun, which the header only
// declares.
TaskRunner::~TaskRunner() = default;

bool TaskRunner::ReportError(Task::Handle h) {
    auto err = h.promise().error;
    if (!err) return false;
    try {
        std::rethrow_exception(err);
    } catch (const std::exception& e) { m_errors.Report("task", e.what()); } catch (...) {
        m_errors.Report("task", "unknown error");
    }
    return true;
}

void TaskRunner::Start(Component& owner, Task task) {
    auto run = std::make_unique<TaskRun>();
    run->handle = task.Release();
    if (!run->handle) return;
    run->ownerLife = owner.Life();
    run->ownerObjectLife = owner.Owner().Life();
    run->ownerObject = &owner.Owner();
    auto h = run->handle;
    h.resume();
    // A run that ended in its first step is never stored; leaving this scope destroys its
    // coroutine through ~TaskRun.
    if (ReportError(h) || h.done()) return;
    m_tasks.push_back(std::move(run));
}

void TaskRunner::ResumeDue(const FrameClock& clock) {
    // The count is taken once, so a task started by a step in this pass is appended beyond n and
    // first checked in the next pass.
    size_t n = m_tasks.size();
    for (size_t i = 0; i < n; ++i) {
        TaskRun* run = m_tasks[i].get();
        // The tokens are tested first because ownerObject may be followed only while its object's
        // token is alive.
        if (!run->ownerLife->alive || !run->ownerObjectLife->alive || !run->ownerObject->IsAlive()) {
            run->handle.destroy();
            run->handle = {};
            continue;
        }
        auto& w = run->handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case TaskWait::Kind::None: ready = true; break;
            // A wait begun in frame 41 is over when the count reaches 42.
            case TaskWait::Kind::NextFrame: ready = clock.FrameCount() > w.frame; break;
            case TaskWait::Kind::GameSeconds: ready = clock.GameTime() >= w.until - 1e-9; break;
            case TaskWait::Kind::RealSeconds: ready = clock.RealTime() >= w.until - 1e-9; break;
            case TaskWait::Kind::Operation: ready = !w.operation || w.operation->IsDone(); break;
        }
        if (!ready) continue;
        // Cleared before resuming, since the step's next co_await writes its new wait into the
        // same promise.
        w = TaskWait{};
        auto h = run->handle;
        h.resume();
        // The vector may have grown inside the step; re-read the run.
        run = m_tasks[i].get();
        if (ReportError(h) || h.done()) {
            h.destroy();
            // An empty handle keeps ~TaskRun from destroying the coroutine twice and marks the run
            // for the erase below.
            run->handle = {};
        }
    }
    std::erase_if(m_tasks, [](auto& r) { return !r->handle; });
}

void TaskRunner::Clear() { m_tasks.clear(); }

}  // namespace eng
