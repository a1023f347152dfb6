#pragma once
// The static face of the current engine's scene switches (SceneSwitcher).
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace eng {

struct Scenes {
    static void Load(std::string name);
    static AsyncOperationPtr LoadAsync(std::string name);
    static const std::string& ActiveName();
    static Scene Active();
};

}  // namespace eng
