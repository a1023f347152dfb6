/*
 * Builds the process's one game world on first request and hands the same one to later callers.
 * The game is wired before the engine is built, then the scene opens and runs a few frames to
 * settle.
 */
#include "bench/GameWorld.h"

#include <stdexcept>

#include "app/GameWiring.h"

namespace pastelle::bench {

GameWorld& GameWorld::Of(const std::string& scene, int width, int height) {
    // Never destroyed: the frameworks' static services outlive every benchmark.
    static GameWorld* world = new GameWorld(scene, width, height);
    // Only the scene name is checked; a later call's width and height have no effect.
    if (world->m_engine.ActiveSceneName() != scene) throw std::logic_error("one world a benchmark program");
    return *world;
}

bool GameWorld::Wire() {
    WireGame();
    return true;
}

GameWorld::GameWorld(const std::string& scene, int width, int height)
    : m_engine({.assetsDir = PASTELLE_ASSETS_DIR,
          .dataDir = {},
          .fixedDelta = 1.0 / 60.0,
          .screenWidth = width,
          .screenHeight = height}) {
    if (!m_engine.SwitchSceneNow(scene)) throw std::runtime_error("the scene " + scene + " did not open");
    Settle();
}

}  // namespace pastelle::bench
