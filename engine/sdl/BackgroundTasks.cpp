/*
 * Hands tasks from posting threads to one worker through a queue. m_mutex guards the queue and
 * both flags; m_more wakes the worker, m_idle wakes those in Wait.
 */
#include "engine/sdl/BackgroundTasks.h"

#include <system_error>
#include <utility>

namespace eng::sdl {

BackgroundTasks::BackgroundTasks() {
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // Without a thread, Post runs each task itself.
    }
}

BackgroundTasks::~BackgroundTasks() {
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_more.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

void BackgroundTasks::Post(std::function<void()> task) {
    // Nothing is queued in this case, so Wait returns at once.
    if (!m_thread.joinable()) {
        task();
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_more.notify_one();
}

void BackgroundTasks::Wait() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_tasks.empty() && !m_running; });
}

void BackgroundTasks::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_more.wait(lock, [this] { return !m_tasks.empty() || m_closing; });
        if (m_tasks.empty()) return;  // closing, and nothing left to run
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        // Set under the same lock as the pop, so Wait can't take an empty queue for finished work.
        m_running = true;
        // Unlocked while the task runs, so that Post needn't wait for it.
        lock.unlock();
        task();
        lock.lock();
        m_running = false;
        if (m_tasks.empty()) m_idle.notify_all();
    }
}

}  // namespace eng::sdl
