#pragma once
// The engine's clock: the frame count, real frame time (fixed in tests and headless runs,
// measured otherwise and capped at a quarter second), and game time, which is real time
// times the time scale.
namespace eng {

class FrameClock {
public:
    // `fixedDelta` seconds a frame; 0: measure the real clock.
    explicit FrameClock(double fixedDelta);

    // The start of a frame: counts it and moves both times on.
    void Tick();
    // The real clock's time since the last frame is left out of the next one: the program
    // stood the game still meanwhile (a window in the background), and it goes on where it was.
    void SkipClockTime();

    long long FrameCount() const { return m_frame; }
    double DeltaTime() const { return m_delta * m_timeScale; }
    double UnscaledDeltaTime() const { return m_delta; }
    double GameTime() const { return m_gameTime; }
    double RealTime() const { return m_realTime; }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale);

private:
    double m_fixedDelta;
    long long m_frame = 0;
    double m_delta = 0, m_gameTime = 0, m_realTime = 0;
    float m_timeScale = 1.0f;
    double m_lastClock = 0;
};

}  // namespace eng
