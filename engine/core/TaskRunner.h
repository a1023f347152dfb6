#pragma once
// The engine's resumable tasks: the first step runs when a task is started on a component;
// each later one when what it waits for is over, in the frame's task step. A task ends
// when its body returns or its component's object is destroyed.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Task.h"

namespace eng {

class Component;
class ErrorSink;
class FrameClock;
struct TaskRun;

class TaskRunner {
public:
    explicit TaskRunner(ErrorSink& errors);
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    void Start(Component& owner, Task task);
    // Resumes every task whose wait is over by `clock`.
    void ResumeDue(const FrameClock& clock);
    std::size_t Count() const { return m_tasks.size(); }
    // Ends every task without resuming it.
    void Clear();

private:
    // Reports the error a step raised; true when there was one.
    bool ReportError(Task::Handle handle);

    ErrorSink& m_errors;
    std::vector<std::unique_ptr<TaskRun>> m_tasks;
};

}  // namespace eng
