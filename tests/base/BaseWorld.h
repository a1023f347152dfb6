#pragma once
// A test world for the Base framework: an engine on the fixture assets, the scene's
// "UICamera", the framework's component kinds, and captured log lines.
#include <filesystem>
#include <memory>
#include <string>

#include "base/BaseComponents.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "tests/support/ProcessTestFolder.h"
#include "tests/support/TestEngine.h"

namespace base_tests {

namespace base = Vantrel::Base_Pastelle;

inline std::string FixtureAssets() { return std::string(PASTELLE_TEST_FIXTURES) + "/base"; }

class BaseWorld {
public:
    explicit BaseWorld(int width = 1080, int height = 1920, bool withUICamera = true, double fixedDelta = 1.0 / 60.0)
        : engine(Config(width, height, fixedDelta)) {
        Vantrel::Base_Pastelle::RegisterBaseComponents();
        RegisterEmptyModule();
        if (withUICamera) engine.CreateObject("UICamera").AddComponent<eng::Camera>();
    }

    ~BaseWorld() { ClearServices(); }

    eng::LogCapture log;  // before the engine, so that every line of its life is caught
    TestEngine engine;

    // Leaves no framework state behind for the next test in the same process.
    static void ClearServices();
    // A game module without classes, until a test registers the one it needs.
    static void RegisterEmptyModule();

private:
    static eng::EngineConfig Config(int width, int height, double fixedDelta) {
        eng::EngineConfig c;
        c.assetsDir = FixtureAssets();
        c.screenWidth = width;
        c.screenHeight = height;
        c.dataDir = DataDir();
        c.fixedDelta = fixedDelta;
        return c;
    }
    // A fresh persistent data folder per test process.
    static std::string DataDir() {
        auto dir = ProcessTestFolder("base");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir.string();
    }
};

}  // namespace base_tests
