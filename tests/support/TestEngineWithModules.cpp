// The face's engine with every part, apart from the core's, so that the core's tests link
// the core alone.
#include "engine/EngineModules.h"
#include "tests/support/TestEngine.h"

TestEngine::TestEngine(eng::EngineConfig config)
    : m_engine(new eng::EngineWithModules(std::move(config)),
          [](eng::Engine* e) { delete static_cast<eng::EngineWithModules*>(e); }) {}
