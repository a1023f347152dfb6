#pragma once
// A test world for the Basic framework: an engine on the fixture assets (landscape by
// default), the framework's component kinds, a fixture code module, a journal that the
// probe managers and panels write to, and captured log lines.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "tests/support/TestEngine.h"

namespace basic_tests {

std::string FixtureAssets();

// A fresh assets folder for tests that change files under the engine: holds copies of
// the named fixture files (paths relative to the fixture assets).
std::string MakeTempAssets(const std::vector<std::string>& files);

// What the probes did, in order ("JournalManager:InitData", "PanelA:Show", ...).
std::vector<std::string>& Journal();

// Registers the fixture module under the game module's name, replacing any earlier one.
void RegisterGameModule(std::vector<eng::TypeInfo> types);

class BasicWorld {
public:
    explicit BasicWorld(int width = 1920, int height = 1080, std::string assetsDir = FixtureAssets());
    ~BasicWorld();
    BasicWorld(const BasicWorld&) = delete;
    BasicWorld& operator=(const BasicWorld&) = delete;

    eng::LogCapture log;  // before the engine, so that every line of its life is caught
    TestEngine engine;

    // Stops every Basic service, so that no state leaks into the next test of the process.
    static void ClearServices();

private:
    static eng::EngineConfig Config(int width, int height, std::string assetsDir);
};

}  // namespace basic_tests
