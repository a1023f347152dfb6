#pragma once
// Which scene is open, and the loads that replace it: a single-mode load at the start of
// the next frame, a background load at the start of the first frame in which activation
// is allowed. A switch destroys every object but the ones kept across loads and builds
// the scene from its file.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace eng {

class Engine;
class ErrorSink;
class ObjectRegistry;

class SceneSwitcher {
public:
    // Scene files are found under `assetsDir` (engine/core/ScenePath.h).
    SceneSwitcher(std::filesystem::path assetsDir, Engine& engine, ObjectRegistry& objects, ErrorSink& errors);

    void Load(std::string name);
    // Progress 0.9 once the scene is ready (at once for an existing file).
    AsyncOperationPtr LoadAsync(std::string name);
    // The start of a frame: background loads become ready.
    void AdvanceLoads();
    // The start of a frame, after AdvanceLoads: the first load that may switch now does.
    void ApplyDueSwitch();
    // Whether the open scene is replaced at the start of the next frame.
    bool SwitchDue() const;
    // Replaces the open scene now; false (with the error reported) when it cannot be read.
    bool SwitchNow(const std::string& name);

    const std::string& ActiveName() const { return m_sceneName; }
    // A handle of the open scene; none before the first scene is open.
    Scene Active() const { return m_scenesOpened ? Scene(m_sceneName, m_scenesOpened) : Scene(); }

private:
    std::filesystem::path FileOf(const std::string& name) const;

    struct SceneLoad {
        std::string name;
        AsyncOperationPtr op;  // null for a single-mode load
        bool ready = false;
    };
    std::filesystem::path m_assetsDir;
    Engine& m_engine;
    ObjectRegistry& m_objects;
    ErrorSink& m_errors;
    std::vector<SceneLoad> m_loads;
    std::string m_sceneName;
    unsigned long long m_scenesOpened = 0;  // numbers the scene handles
};

}  // namespace eng
