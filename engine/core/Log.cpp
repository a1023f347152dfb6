/*
 * Passes each line written while the log is on to every sink, or to standard error when there is
 * no sink and echo is on. The static functions share one state object, made on first use, so
 * logging also works during static initialisation. LogCapture is a sink tied to an object's
 * lifetime.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {
namespace {
struct LogState {
    bool enabled = true;
    bool forced = false;
    bool echo = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (!s.enabled) return;
    // One sink is enough to silence the echo, a LogCapture included.
    if (s.echo && s.sinks.empty())
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    for (auto& [id, sink] : s.sinks) sink(level, text);
}

bool Log::IsEnabled() { return State().enabled; }
void Log::SetEnabled(bool on) {
    auto& s = State();
    s.enabled = on || s.forced;
}
void Log::ForceEnabled(bool forced) {
    State().forced = forced;
    // Lifting the force leaves the log on until SetEnabled(false) is called.
    if (forced) State().enabled = true;
}
int Log::AddSink(Sink sink) {
    auto& s = State();
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}
void Log::RemoveSink(int id) {
    auto& v = State().sinks;
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}
void Log::SetEchoToStderr(bool on) { State().echo = on; }

LogCapture::LogCapture()
    : m_sinkId(Log::AddSink([this](LogLevel l, std::string_view t) {
          m_lines.push_back({l, std::string(t)});
      })) {}
// The sink holds a pointer to this object, so it must not outlive it.
LogCapture::~LogCapture() { Log::RemoveSink(m_sinkId); }

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (auto& l : m_lines) out.push_back(l.text);
    return out;
}
// Compares whole lines, not parts of them: "disk" does not match the line "disk full".
bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(m_lines.begin(), m_lines.end(), [&](auto& l) { return l.text == text; });
}

}  // namespace eng
