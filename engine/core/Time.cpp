/*
 * Forwards the static time calls to the frame clock of the current engine, which Clock() looks up
 * on every call.
 */
#include "engine/core/Time.h"

#include "engine/core/EngineParts.h"
#include "engine/core/FrameClock.h"

namespace eng {

namespace {
FrameClock& Clock() { return ClockOf(CurrentEngine()); }
}  // namespace

// Frame steps are cast to float here, while GameTime and RealTime stay double for long runs.
float Time::DeltaTime() { return static_cast<float>(Clock().DeltaTime()); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Clock().UnscaledDeltaTime()); }
float Time::TimeScale() { return Clock().TimeScale(); }
void Time::SetTimeScale(float scale) { Clock().SetTimeScale(scale); }
double Time::GameTime() { return Clock().GameTime(); }
double Time::RealTime() { return Clock().RealTime(); }
long long Time::FrameCount() { return Clock().FrameCount(); }

}  // namespace eng
