#pragma once
// The engine's event trace: one JSON object a line, written where state changes, so that
// nothing in the game has to report it. Off (and free) unless a sink is installed.
//
//   if (Trace::On()) TraceEvent("group").Str("obj", path).Num("alpha", a);
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Component;
class Sprite;

// The "sprite" event of an image or sprite renderer whose picture changed.
void TraceSpriteChange(const Component& c, const Sprite* sprite);

// Appends `text` as a JSON string literal, quotes included. Invalid UTF-8 bytes become U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

class Trace {
public:
    using Sink = std::function<void(std::string_view line)>;
    static bool On();
    static void SetSink(Sink sink);  // empty: trace off
    // Frame number and unscaled seconds for the "f" and "t" fields.
    static void SetClock(std::function<long long()> frame, std::function<double()> seconds);
};

class TraceEvent {
public:
    explicit TraceEvent(std::string_view ev);
    ~TraceEvent();
    TraceEvent(const TraceEvent&) = delete;
    TraceEvent& operator=(const TraceEvent&) = delete;

    TraceEvent& Str(std::string_view key, std::string_view value);
    TraceEvent& Null(std::string_view key);
    TraceEvent& Num(std::string_view key, double value);
    TraceEvent& Bool(std::string_view key, bool value);
    // A value that is already JSON (an array or object).
    TraceEvent& Raw(std::string_view key, std::string_view json);

private:
    void Key(std::string_view key);
    std::string m_line;
};

}  // namespace eng
