/*
 * Advances the frame count, real time and game time once per Tick, from a fixed step or a
 * monotonic clock. A new time scale shows in DeltaTime at once, but in game time only from the
 * next Tick.
 */
#include "engine/core/FrameClock.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Trace.h"

namespace eng {
namespace {
double ClockSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

FrameClock::FrameClock(double fixedDelta) : m_fixedDelta(fixedDelta), m_lastClock(ClockSeconds()) {}

void FrameClock::Tick() {
    double now = ClockSeconds();
    // When measuring, a two-second stall gives a step of 0.25, and at time scale 0.5 game time
    // gains 0.125.
    m_delta = m_fixedDelta > 0 ? m_fixedDelta : std::min(now - m_lastClock, 0.25);
    m_lastClock = now;
    ++m_frame;
    m_realTime += m_delta;
    m_gameTime += m_delta * m_timeScale;
}

void FrameClock::SkipClockTime() { m_lastClock = ClockSeconds(); }

void FrameClock::SetTimeScale(float scale) {
    if (scale == m_timeScale) return;
    m_timeScale = scale;
    if (Trace::On()) TraceEvent("timescale").Num("value", scale);
}

}  // namespace eng
