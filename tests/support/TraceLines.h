#pragma once
// Collects the engine's trace lines while it lives, without the frame and time fields,
// so tests can compare events as {"ev":"toggle","obj":"UIRoot/Music","value":false}.
#include <algorithm>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Trace.h"

class TraceLines {
public:
    TraceLines() {
        eng::Trace::SetSink([this](std::string_view line) {
            static const std::regex clock(R"(,"f":[^,}]*,"t":[^,}]*)");
            m_lines.push_back(std::regex_replace(std::string(line), clock, ""));
        });
    }
    ~TraceLines() { eng::Trace::SetSink(nullptr); }
    TraceLines(const TraceLines&) = delete;
    TraceLines& operator=(const TraceLines&) = delete;

    // Lines of one event kind, e.g. Of("group").
    std::vector<std::string> Of(std::string_view ev) const {
        std::string key = "{\"ev\":\"" + std::string(ev) + "\"";
        std::vector<std::string> out;
        for (auto& l : m_lines)
            if (l.rfind(key, 0) == 0) out.push_back(l);
        return out;
    }
    const std::vector<std::string>& All() const { return m_lines; }
    // Position of the first line at or after `from` that contains every part; npos for none.
    size_t Find(const std::vector<std::string>& parts, size_t from = 0) const {
        for (size_t i = from; i < m_lines.size(); ++i)
            if (std::all_of(parts.begin(), parts.end(),
                    [&](const std::string& p) { return m_lines[i].find(p) != std::string::npos; }))
                return i;
        return npos;
    }
    static constexpr size_t npos = static_cast<size_t>(-1);
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};
