#pragma once
// How an engine is set up: where its files are, its frame length, its screen and platform.
// Apart from the engine's header, so that code that only builds a config stays light.
#include <string>

#include "engine/core/Platform.h"

namespace eng {

struct EngineConfig {
    std::string assetsDir = "assets";  // holds Resources/, Scenes/, StreamingAssets/
    std::string dataDir;               // persistent data folder; empty: a temporary one, gone with the engine
    double fixedDelta = 1.0 / 60.0;    // seconds a frame; 0: measure the real clock
    int screenWidth = 1080;
    int screenHeight = 1920;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // Reduced motion, as phones offer it: motion components hold still and buttons do
    // not press in; pressed and unavailable tints stay.
    bool reducedMotion = false;
};

}  // namespace eng
