#pragma once
// The engine as the tests hold it: owned through a pointer, with the members the tests
// call defined out of line, so that a test's unit needs not the engine's header and does
// not rebuild whenever it changes. The members keep the engine's names (`engine.Step()`).
// A test that needs the engine itself (a product function taking `eng::Engine&`) passes
// the face, which turns into one; a test that calls the engine's own members beyond
// these includes engine/core/Engine.h and uses Core().
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/ErrorSink.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Scene.h"

namespace eng {
class Component;
class Engine;
class Resources;
class SceneObject;
}  // namespace eng

class TestEngine {
public:
    // Chooses the core alone, without the parts above it (for the core's own tests).
    struct CoreOnly {};

    // An engine with every part installed (lib test_engine).
    explicit TestEngine(eng::EngineConfig config = {});
    // The core alone (lib test_engine_core).
    explicit TestEngine(CoreOnly, eng::EngineConfig config = {});
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    eng::Engine& Core() { return *m_engine; }
    const eng::Engine& Core() const { return *m_engine; }
    // So that the face passes where the product takes the engine.
    operator eng::Engine&() { return *m_engine; }
    operator const eng::Engine&() const { return *m_engine; }

    const eng::EngineConfig& Config() const;

    // Scene objects.
    eng::SceneObject& CreateObject(std::string name, eng::SceneObject* parent = nullptr);
    // A new object under `parent`, in the engine that holds it: for helpers given the parent alone.
    static eng::SceneObject& CreateChild(eng::SceneObject& parent, std::string name);
    void Destroy(eng::SceneObject& object);
    void Destroy(eng::Component& component);
    void DestroyImmediate(eng::SceneObject& object);
    void DestroyImmediate(eng::Component& component);
    void SurviveSceneLoads(eng::SceneObject& object);
    const std::vector<eng::SceneObject*>& Roots() const;
    eng::SceneObject* Find(std::string_view name) const;
    eng::SceneObject* FindWithTag(std::string_view tag) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return eng::ComponentsOfType<T>(Roots(), includeInactive);
    }
    size_t ObjectCount() const;

    // Frames and time.
    void Step();
    void StepFrames(int n);
    void StepSeconds(double seconds);
    long long FrameCount() const;
    double DeltaTime() const;
    double UnscaledDeltaTime() const;
    double GameTime() const;
    double RealTime() const;
    float TimeScale() const;
    void SetTimeScale(float scale);
    void SetReducedMotion(bool on);

    // Scenes.
    void LoadScene(std::string name);
    eng::AsyncOperationPtr LoadSceneAsync(std::string name);
    const std::string& ActiveSceneName() const;
    eng::Scene ActiveScene() const;
    bool SceneSwitchDue() const;
    bool SwitchSceneNow(const std::string& name);

    // Tasks and host messages.
    size_t RunningTaskCount() const;
    void PostHostMessage(std::string objectName, std::string method, std::string argument);

    // Hooks.
    void SetInputStep(std::function<void()> step);
    void SetRenderStep(std::function<void()> step);
    void AddFrameStartHook(std::function<void()> hook);
    void SetAfterFrame(std::function<void()> step);

    // Errors.
    const std::vector<eng::EscapedError>& EscapedErrors() const;
    void ClearEscapedErrors();

    eng::Resources& GetResources();
    eng::ScreenState& GetScreen();
    eng::ApplicationState& GetApplication();

private:
    // The deleter matches the kind made: the engine's destructor is not virtual.
    using Owner = std::unique_ptr<eng::Engine, void (*)(eng::Engine*)>;
    Owner m_engine;
};
