#pragma once
// The engine log: info, warning and error lines behind one global on/off switch.
// Sinks see every line written while the log is on; tests capture lines with LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static bool IsEnabled();
    static void SetEnabled(bool on);
    // When forced on (the player's --log), SetEnabled(false) from the game is ignored.
    static void ForceEnabled(bool forced);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Lines go to standard error unless a sink is installed or echo is off.
    static void SetEchoToStderr(bool on);
};

// Collects the lines written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_lines; }
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view text) const;
    void Clear() { m_lines.clear(); }

private:
    int m_sinkId;
    std::vector<LogLine> m_lines;
};

}  // namespace eng
