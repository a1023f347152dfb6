#pragma once
// A real game world for micro-benchmarks: one engine on the packaged assets, the game's
// components and class table wired as the player wires them, one real scene opened and
// started. Each benchmark program keeps one world for its whole run, because the
// frameworks' services are process-wide.
#include <memory>
#include <string>

#include "engine/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace pastelle::bench {

class GameWorld {
public:
    // The world of `scene`, made on first use; later calls must name the same scene.
    static GameWorld& Of(const std::string& scene, int width, int height);

    eng::Engine& Engine() { return m_engine; }
    // Runs frames for the UI to settle (panel start-up, first frame hooks).
    void Settle(int frames = 5) { m_engine.StepFrames(frames); }

private:
    GameWorld(const std::string& scene, int width, int height);

    static bool Wire();

    eng::LogCapture m_log;  // the game's log lines stay off the benchmark output
    bool m_wired = Wire();  // before the engine, as the player does it
    eng::EngineWithModules m_engine;
};

}  // namespace pastelle::bench
