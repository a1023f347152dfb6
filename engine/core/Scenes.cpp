#include "engine/core/Scenes.h"

#include "engine/core/Engine.h"

namespace eng {

void Scenes::Load(std::string name) { Engine::Current().LoadScene(std::move(name)); }
AsyncOperationPtr Scenes::LoadAsync(std::string name) { return Engine::Current().LoadSceneAsync(std::move(name)); }
const std::string& Scenes::ActiveName() { return Engine::Current().ActiveSceneName(); }
Scene Scenes::Active() { return Engine::Current().ActiveScene(); }

}  // namespace eng
