#pragma once
// A test world for the egg game: a landscape engine on the given assets, the component
// kinds of the Basic framework, the ad component and the egg game, the game's code
// module with the Basic framework's and the egg game's rows, a recording audio mixer
// and a recording host. The log stays on although the game switches it off, so that
// tests can read the game's log lines.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "RecordingHost.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "tests/support/TestEngine.h"

namespace egg_tests {

std::string RealAssets();
std::string Fixture(std::string_view name);

// The rows of the game's code module that the egg scene needs: the Basic framework's
// base classes, then the egg game's rows.
std::vector<eng::TypeInfo> EggModuleTypes();
// Registers a module of exactly those rows under the game module's name.
void RegisterEggModule();

class EggWorld {
public:
    explicit EggWorld(std::string assetsDir, int width = 1920, int height = 1080);
    ~EggWorld();
    EggWorld(const EggWorld&) = delete;
    EggWorld& operator=(const EggWorld&) = delete;

    // How many times a clip (by file name) was started on the mixer, looping or once.
    int Starts(std::string_view clipName, bool looping) const;
    std::vector<std::string> HostMethods() const;

    eng::LogCapture log;  // before the engine, so that every line of its life is caught
    InstalledHost host;
    std::shared_ptr<eng::RecordingMixer> mixer = std::make_shared<eng::RecordingMixer>();
    TestEngine engine;

private:
    static eng::EngineConfig Config(std::string assetsDir, int width, int height);
};

}  // namespace egg_tests
