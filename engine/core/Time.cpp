#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng {

float Time::DeltaTime() { return static_cast<float>(Engine::Current().DeltaTime()); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Engine::Current().UnscaledDeltaTime()); }
float Time::TimeScale() { return Engine::Current().TimeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
double Time::GameTime() { return Engine::Current().GameTime(); }
double Time::RealTime() { return Engine::Current().RealTime(); }
long long Time::FrameCount() { return Engine::Current().FrameCount(); }

}  // namespace eng
