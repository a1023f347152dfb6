/*
 * Checks how strings are escaped for the trace and what the event lines handed to a sink look
 * like.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Trace.h"

TEST(Trace, JsonStringsAreEscaped) {
    struct Case {
        std::string in, out;
    };
    for (auto& c : std::vector<Case>{{"plain", "\"plain\""}, {"a\"b\\c", "\"a\\\"b\\\\c\""},
             {"line\nnext\t", "\"line\\nnext\\t\""}, {std::string("\x01", 1), "\"\\u0001\""},
             {"观看广告解锁", "\"观看广告解锁\""}, {"bad\xff", "\"bad\\ufffd\""}, {"\xe4\xb8", "\"\\ufffd\\ufffd\""}}) {
        std::string out;
        eng::AppendJsonString(out, c.in);
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(Trace, EventsCarryFrameAndTime) {
    std::vector<std::string> lines;
    eng::Trace::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    {
        TestEngine engine{TestEngine::CoreOnly{}, FixtureConfig()};
        engine.StepFrames(2);
        engine.SetTimeScale(0);
        auto& o = engine.CreateObject("A");
        o.SetActive(false);
    }
    // The sink refers to the local list, so it has to be removed before that list goes away.
    eng::Trace::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    // Two frames of 1/60 s make 0.0333333. Stepping and creating the object write no lines of
    // their own.
    EXPECT_EQ(lines[0], R"({"ev":"timescale","f":2,"t":0.0333333,"value":0})");
    EXPECT_EQ(lines[1], R"({"ev":"active","f":2,"t":0.0333333,"obj":"A","value":false})");
}
