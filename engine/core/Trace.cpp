/*
 * Builds trace events as one-line JSON objects and hands each to the installed sink. A TraceEvent
 * writes its name, frame and time when constructed, its adders append fields, and its destructor
 * closes the object and sends it. Sink and clock functions live in one shared TraceState. An empty
 * m_line marks an event begun while tracing was off, and every adder then does nothing.
 */
#include "engine/core/Trace.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

namespace eng {
namespace {
struct TraceState {
    Trace::Sink sink;
    std::function<long long()> frame;
    std::function<double()> seconds;
};
// Built on first use, so tracing can be called during static initialization too.
TraceState& State() {
    static TraceState s;
    return s;
}

// Length of the valid UTF-8 sequence at s[i], or 0.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xE2 is 1110 0010, so 3. A stray continuation
    // byte such as 0x82 matches no form and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    if (n == 2 && c < 0xC2) return 0;  // overlong
    if (n == 3) {
        auto c1 = static_cast<unsigned char>(s[i + 1]);
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return 0;  // overlong, surrogates
    }
    if (n == 4) {
        auto c1 = static_cast<unsigned char>(s[i + 1]);
        // Keeps four-byte forms within U+10000 (F0 90 80 80) to U+10FFFF (F4 8F BF BF).
        if ((c == 0xF0 && c1 < 0x90) || c > 0xF4 || (c == 0xF4 && c1 >= 0x90)) return 0;
    }
    return n;
}
}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            size_t n = Utf8SequenceLength(text, i);
            // Only one byte is skipped, so decoding can pick up again at the next one. A text
            // ending in the cut sequence E2 82 therefore yields two replacements.
            if (n == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void TraceSpriteChange(const Component& c, const Sprite* sprite) {
    if (!Trace::On()) return;
    TraceEvent e("sprite");
    e.Str("obj", c.Owner().Path());
    if (sprite) e.Str("sprite", sprite->Path());
    else e.Null("sprite");
}

bool Trace::On() { return static_cast<bool>(State().sink); }
void Trace::SetSink(Sink sink) { State().sink = std::move(sink); }
// The functions are kept and called for each new event while tracing is on, so whatever they
// capture has to live until they are replaced.
void Trace::SetClock(std::function<long long()> frame, std::function<double()> seconds) {
    State().frame = std::move(frame);
    State().seconds = std::move(seconds);
}

TraceEvent::TraceEvent(std::string_view ev) {
    if (!Trace::On()) return;
    auto& s = State();
    m_line = "{\"ev\":";
    AppendJsonString(m_line, ev);
    // Num works only on a line already begun, so the "ev" field has to be written first. Without a
    // clock both fields are 0.
    Num("f", s.frame ? static_cast<double>(s.frame()) : 0.0);
    Num("t", s.seconds ? s.seconds() : 0.0);
}
TraceEvent::~TraceEvent() {
    // The sink is tested again because it may have been removed since the event began; the line is
    // then dropped.
    if (m_line.empty() || !Trace::On()) return;
    m_line += '}';
    State().sink(m_line);
}
// The leading comma is always right because "ev" already stands in the line. Str("obj", "a")
// appends ,"obj":"a" this way.
void TraceEvent::Key(std::string_view key) {
    m_line += ',';
    AppendJsonString(m_line, key);
    m_line += ':';
}
TraceEvent& TraceEvent::Str(std::string_view key, std::string_view value) {
    if (m_line.empty()) return *this;
    Key(key);
    AppendJsonString(m_line, value);
    return *this;
}
TraceEvent& TraceEvent::Null(std::string_view key) {
    if (m_line.empty()) return *this;
    Key(key);
    m_line += "null";
    return *this;
}
TraceEvent& TraceEvent::Num(std::string_view key, double value) {
    if (m_line.empty()) return *this;
    Key(key);
    // JSON has no form for infinity or NaN, so they are written as null.
    if (!std::isfinite(value)) {
        m_line += "null";
        return *this;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    m_line += buf;
    return *this;
}
TraceEvent& TraceEvent::Bool(std::string_view key, bool value) {
    if (m_line.empty()) return *this;
    Key(key);
    m_line += value ? "true" : "false";
    return *this;
}
// The text goes in unescaped, so it must be one complete JSON value without line breaks, or the
// line stops being valid.
TraceEvent& TraceEvent::Raw(std::string_view key, std::string_view json) {
    if (m_line.empty()) return *this;
    Key(key);
    m_line += json;
    return *this;
}

}  // namespace eng
