#pragma once
// The engine: the frame loop over its parts, each a type of its own: the objects
// (ObjectRegistry), the components to start and update (BehaviourLists), the clock
// (FrameClock), the scene switches (SceneSwitcher), the host's mailbox (HostMailbox), the
// tasks (TaskRunner) and where escaping errors go (ErrorSink). Its members here are the
// faces the game and the tests use; Step() is the one place that lists a frame's order.
//
// Frame order: the clock and background work (resource loads, the frame-start hooks of
// the parts above the core); pending scene switch; queued host messages; input (clicks);
// Start hooks; Update; tasks whose wait is over; render; end-of-frame destruction.
//
// One engine is current at a time (tests make one each); the static faces Time, Screen,
// Application, Scenes and Objects (each in its own header) reach it. Code that uses a part
// or two of an engine reaches them through EngineParts.h, without this header.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/BehaviourLists.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/EngineParts.h"
#include "engine/core/ErrorSink.h"
#include "engine/core/FindObjects.h"
#include "engine/core/FrameClock.h"
#include "engine/core/HostMailbox.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/PartStates.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSwitcher.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/TemporaryFolder.h"

namespace eng {

class Resources;

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    const EngineConfig& Config() const { return m_config; }

    // --- scene objects (ObjectRegistry) ---
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr) {
        return m_objects.Create(std::move(name), parent);
    }
    // Takes effect at the end of the frame.
    void Destroy(SceneObject& object) { m_objects.Destroy(object); }
    void Destroy(Component& component) { m_objects.Destroy(component); }
    void DestroyImmediate(SceneObject& object) { m_objects.DestroyImmediate(object); }
    void DestroyImmediate(Component& component) { m_objects.DestroyImmediate(component); }
    void SurviveSceneLoads(SceneObject& object) { m_objects.SurviveSceneLoads(object); }
    const std::vector<SceneObject*>& Roots() const { return m_objects.Roots(); }
    SceneObject* Find(std::string_view name) const { return m_objects.Find(name); }
    SceneObject* FindWithTag(std::string_view tag) const { return m_objects.FindWithTag(tag); }
    // Live components of a kind on active objects (or all objects), in tree order.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return ComponentsOfType<T>(Roots(), includeInactive);
    }
    size_t ObjectCount() const { return m_objects.Count(); }

    // --- frames and time (FrameClock) ---
    // One frame, in the order the file's head lists.
    void Step();
    void StepFrames(int n);
    // Steps frames until `seconds` of real time have passed.
    void StepSeconds(double seconds);
    long long FrameCount() const { return m_clock.FrameCount(); }
    void SkipClockTime() { m_clock.SkipClockTime(); }
    double DeltaTime() const { return m_clock.DeltaTime(); }
    double UnscaledDeltaTime() const { return m_clock.UnscaledDeltaTime(); }
    double GameTime() const { return m_clock.GameTime(); }
    double RealTime() const { return m_clock.RealTime(); }
    float TimeScale() const { return m_clock.TimeScale(); }
    void SetTimeScale(float scale) { m_clock.SetTimeScale(scale); }
    void SetReducedMotion(bool on) { m_config.reducedMotion = on; }

    // --- scenes (SceneSwitcher) ---
    void LoadScene(std::string name) { m_scenes.Load(std::move(name)); }
    AsyncOperationPtr LoadSceneAsync(std::string name) { return m_scenes.LoadAsync(std::move(name)); }
    const std::string& ActiveSceneName() const { return m_scenes.ActiveName(); }
    Scene ActiveScene() const { return m_scenes.Active(); }
    bool SceneSwitchDue() const { return m_scenes.SwitchDue(); }
    // Replaces the open scene now (tests and the player's start).
    bool SwitchSceneNow(const std::string& name) { return m_scenes.SwitchNow(name); }

    // --- tasks (TaskRunner) ---
    void StartTask(Component& owner, Task task) { m_tasks.Start(owner, std::move(task)); }
    size_t RunningTaskCount() const { return m_tasks.Count(); }

    // --- host messages (HostMailbox): thread safe; delivered between frames ---
    void PostHostMessage(std::string objectName, std::string method, std::string argument) {
        m_mailbox.Post(std::move(objectName), std::move(method), std::move(argument));
    }

    // --- hooks for the parts above the core, the renderer and the player ---
    // Step 3 of the frame: turn queued input into clicks.
    void SetInputStep(std::function<void()> step) { m_inputStep = std::move(step); }
    // Step 7 of the frame; left out when the scene is replaced at the start of the next
    // one, since what it drew would show only while the next scene loads.
    void SetRenderStep(std::function<void()> step) { m_renderStep = std::move(step); }
    // Called at the start of every frame, in the order added, before the scene loads move
    // on: the background work of the parts above the core (the data part's GET requests).
    void AddFrameStartHook(std::function<void()> hook) { m_frameStartHooks.push_back(std::move(hook)); }
    // Called after every frame (player scripts, soak checks).
    void SetAfterFrame(std::function<void()> step) { m_afterFrame = std::move(step); }

    // --- errors (ErrorSink) ---
    // Runs `call`; an escaping error goes to the log at error level and to the trace.
    template <class F> void Guarded(const char* where, F&& call) { m_errors.Guarded(where, std::forward<F>(call)); }
    const std::vector<EscapedError>& EscapedErrors() const { return m_errors.List(); }
    void ClearEscapedErrors() { m_errors.Clear(); }

    Resources& GetResources() { return *m_resources; }
    ScreenState& GetScreen() { return m_screen; }
    ApplicationState& GetApplication() { return m_app; }

private:
    // The parts, for code that does not include this header (EngineParts.h).
    friend const EngineConfig& ConfigOf(Engine&);
    friend ObjectRegistry& ObjectsOf(Engine&);
    friend BehaviourLists& BehavioursOf(Engine&);
    friend FrameClock& ClockOf(Engine&);
    friend SceneSwitcher& ScenesOf(Engine&);
    friend TaskRunner& TasksOf(Engine&);
    friend HostMailbox& MailboxOf(Engine&);
    friend ErrorSink& ErrorsOf(Engine&);
    friend PartStates& PartStatesOf(Engine&);
    friend Resources& ResourcesOf(Engine&);
    friend ScreenState& ScreenOf(Engine&);
    friend ApplicationState& ApplicationOf(Engine&);

    EngineConfig m_config;
    std::optional<TemporaryFolder> m_ownDataDir;  // the data folder where the config names none
    // Declared before what reports into it and after what may still report while going.
    ErrorSink m_errors;
    BehaviourLists m_behaviours{m_errors};
    ObjectRegistry m_objects{*this, m_behaviours, m_errors};
    TaskRunner m_tasks{m_errors};
    SceneSwitcher m_scenes;
    HostMailbox m_mailbox;
    FrameClock m_clock;
    PartStates m_partStates;

    std::function<void()> m_inputStep, m_renderStep, m_afterFrame;
    std::vector<std::function<void()>> m_frameStartHooks;

    std::unique_ptr<Resources> m_resources;
    ScreenState m_screen;
    ApplicationState m_app;
    Engine* m_previous = nullptr;
};

}  // namespace eng
