#pragma once
// Resumable tasks: C++20 coroutines run on a component.
//
//   eng::Task Blink(Image& img) { co_await eng::WaitSeconds(0.5f); ... }
//   component.StartTask(Blink(img));
//
// The first step runs inside StartTask. A task resumes when what it awaits is complete
// (the next frame, seconds of game time, seconds of real time, a background operation)
// and ends when its body returns or its component's scene object is destroyed.
#include "engine/core/Coroutine.h"
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace eng {

struct TaskWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Operation } kind = Kind::None;
    double until = 0;     // game or real time at which the wait is over
    long long frame = 0;  // frame counter when a next-frame wait began
    AsyncOperationPtr operation;
};

class Task {
public:
    struct promise_type {
        TaskWait wait;
        std::exception_ptr error;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : m_h(h) {}
    Task(Task&& o) noexcept : m_h(std::exchange(o.m_h, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            m_h = std::exchange(o.m_h, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    Handle Release() { return std::exchange(m_h, {}); }

private:
    void Reset() {
        if (m_h) m_h.destroy();
        m_h = {};
    }
    Handle m_h;
};

namespace detail {
double GameTimeNow();
double RealTimeNow();
long long FrameNow();

struct WaitAwaiter {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume in the next frame.
inline detail::WaitAwaiter NextFrame() {
    TaskWait w;
    w.kind = TaskWait::Kind::NextFrame;
    w.frame = detail::FrameNow();
    return {w};
}
// Resume once `seconds` of game time have passed (stands still at time scale 0).
inline detail::WaitAwaiter WaitSeconds(float seconds) {
    TaskWait w;
    w.kind = TaskWait::Kind::GameSeconds;
    w.until = detail::GameTimeNow() + seconds;
    return {w};
}
// Resume once `seconds` of real time have passed.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) {
    TaskWait w;
    w.kind = TaskWait::Kind::RealSeconds;
    w.until = detail::RealTimeNow() + seconds;
    return {w};
}
// Resume once a background operation is done.
inline detail::WaitAwaiter WaitFor(AsyncOperationPtr op) {
    TaskWait w;
    w.kind = TaskWait::Kind::Operation;
    w.operation = std::move(op);
    return {w};
}

}  // namespace eng
