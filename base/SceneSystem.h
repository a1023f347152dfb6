#pragma once
// Switches scenes by name, at once or after showing the loading panel for 1.5 seconds of
// game time, and remembers the current and the next scene's names.
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Scene.h"

namespace Vantrel::Base_Pastelle {

class SceneSystem {
public:
    static constexpr float LOAD_UI_SECONDS = 1.5f;

    static const std::optional<std::string>& CurSceneName() { return m_curSceneName; }
    static const std::optional<std::string>& NextSceneName() { return m_nextSceneName; }
    // A handle of the engine's active scene.
    static eng::Scene GetCurScene();

    // Asks the engine for the switch (it happens at the start of the next frame), calls
    // `finished` at once and starts the clean-up of unused resources.
    static void LoadScene(const std::string& name, eng::Callback<> finished = {});
    // Shows the loading panel and switches when a timer of 1.5 seconds runs out.
    static void LoadSceneWithShowLoadUI(const std::string& name, eng::Callback<> finished = {});

private:
    static std::optional<std::string> m_curSceneName;
    static std::optional<std::string> m_nextSceneName;
};

}  // namespace Vantrel::Base_Pastelle
