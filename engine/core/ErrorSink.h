#pragma once
// Where an error that escapes an engine-driven call (creation, first frame, per-frame step,
// click, task step, host message) goes: the log at error level, the trace, and a list the
// tests and the soak check read. The engine goes on with the next event.
#include <string>
#include <vector>

namespace eng {

struct EscapedError {
    std::string where;
    std::string message;
};

class ErrorSink {
public:
    // Runs `call`; an escaping error is reported.
    template <class F> void Guarded(const char* where, F&& call);
    void Report(const char* where, const std::string& message);
    // The last thousand.
    const std::vector<EscapedError>& List() const { return m_errors; }
    void Clear() { m_errors.clear(); }

private:
    std::vector<EscapedError> m_errors;
};

template <class F> void ErrorSink::Guarded(const char* where, F&& call) {
    try {
        call();
    } catch (const std::exception& e) { Report(where, e.what()); } catch (...) {
        Report(where, "unknown error");
    }
}

}  // namespace eng
