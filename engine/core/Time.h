#pragma once
// The static face of the current engine's clock (FrameClock).
namespace eng {

struct Time {
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double GameTime();
    static double RealTime();
    static long long FrameCount();
};

}  // namespace eng
