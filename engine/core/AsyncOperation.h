#pragma once
// A background operation (resource load, scene load, unload, GET request) that a
// resumable task can wait for. It completes on a later frame.
#include <memory>
#include <string>

namespace eng {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool IsDone() const { return m_done; }
    float Progress() const { return m_progress; }
    // Scene loads stop at 0.9 until activation is allowed.
    bool AllowActivation() const { return m_allowActivation; }
    void SetAllowActivation(bool on) { m_allowActivation = on; }

    // Engine side.
    void SetProgress(float p) { m_progress = p; }
    void Complete() {
        m_progress = 1.0f;
        m_done = true;
    }

private:
    bool m_done = false;
    float m_progress = 0.0f;
    bool m_allowActivation = true;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace eng
