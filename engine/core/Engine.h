#pragma once
// The engine: owns every scene object, runs the frame loop, keeps time, switches scenes,
// runs resumable tasks and hands host messages over between frames.
//
// Frame order: pending scene switch; queued host messages; input (clicks); Start hooks;
// Update; tasks whose wait is over; render; end-of-frame destruction.
//
// One engine is current at a time (tests make one each); the static faces Time, Screen,
// Application, Scenes and Objects reach it.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/TemporaryFolder.h"

namespace eng {

class Resources;
struct TaskRun;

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

struct EscapedError {
    std::string where;
    std::string message;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    const EngineConfig& Config() const { return m_config; }

    // --- scene objects ---
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Takes effect at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);
    // Keeps a root object (the object's root, when it is a child) across scene loads.
    void SurviveSceneLoads(SceneObject& object);

    // Roots of the open scene and the surviving objects, in creation order.
    const std::vector<SceneObject*>& Roots() const { return m_roots; }
    // First active scene object with that name, depth first over the roots.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    // Live components of a kind on active objects (or all objects), in tree order.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* r : m_roots)
            if (!r->m_destroyPending) r->GetComponentsInChildren(out, includeInactive);
        if (!includeInactive) std::erase_if(out, [](T* c) { return !static_cast<Component*>(c)->Enabled(); });
        return out;
    }
    template <class T> T* FindFirstObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    size_t ObjectCount() const { return m_objects.size(); }

    // --- frames and time ---
    void Step();
    void StepFrames(int n);
    // Steps frames until `seconds` of real time have passed.
    void StepSeconds(double seconds);
    long long FrameCount() const { return m_frame; }
    // The real clock's time since the last frame is left out of the next one: the program
    // stood the game still meanwhile (a window in the background), and it goes on where it was.
    void SkipClockTime();
    double DeltaTime() const { return m_delta * m_timeScale; }
    double UnscaledDeltaTime() const { return m_delta; }
    double GameTime() const { return m_gameTime; }
    double RealTime() const { return m_realTime; }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale);
    bool ReducedMotion() const { return m_config.reducedMotion; }
    void SetReducedMotion(bool on) { m_config.reducedMotion = on; }

    // --- scenes ---
    // Single mode: replaces the open scene at the start of the next frame.
    void LoadScene(std::string name);
    // Background load: progress 0.9 once the scene is ready (at once for an existing file),
    // the switch at the start of the first frame in which activation is allowed.
    AsyncOperationPtr LoadSceneAsync(std::string name);
    const std::string& ActiveSceneName() const { return m_sceneName; }
    // A handle of the open scene; none before the first scene is open.
    Scene ActiveScene() const { return m_scenesOpened ? Scene(m_sceneName, m_scenesOpened) : Scene(); }
    // Whether the open scene is replaced at the start of the next frame.
    bool SceneSwitchDue() const;
    // Replaces the open scene now (tests and the player's start).
    bool SwitchSceneNow(const std::string& name);

    // --- tasks ---
    void StartTask(Component& owner, Task task);
    size_t RunningTaskCount() const;

    // --- host messages: thread safe; delivered between frames ---
    void PostHostMessage(std::string objectName, std::string method, std::string argument);

    // --- hooks for the UI, the renderer and the player ---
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

    // Runs `call`; an escaping error goes to the log at error level and to the trace.
    template <class F> void Guarded(const char* where, F&& call);
    void ReportEscapedError(const char* where, const std::string& message);
    const std::vector<EscapedError>& EscapedErrors() const { return m_errors; }
    void ClearEscapedErrors() { m_errors.clear(); }

    Resources& GetResources() { return *m_resources; }
    ScreenState& GetScreen() { return m_screen; }
    ApplicationState& GetApplication() { return m_app; }

    // Engine-internal: component bookkeeping used by SceneObject.
    void RegisterComponent(Component& c);
    void AwakeComponent(Component& c);
    // The tree changed: an object was made, destroyed, moved or switched on or off, or a
    // component added, destroyed, woken or switched. The next frame looks for components
    // to start, and walks that keep what they found in the tree (the draw order) look
    // again; steady frames, where none of this happens, do neither.
    void NoteTreeChanged();
    // Differs after every such change, in any engine (a new engine never repeats an old
    // engine's version).
    unsigned long long TreeVersion() const { return m_treeVersion; }

private:
    friend class SceneObject;
    template <class Match> SceneObject* FindActive(Match&& match) const;
    void ApplySceneSwitch();
    void DeliverHostMessages();
    void RunStarts();
    void RunUpdates();
    void ResumeTasks();
    void FlushDestroyed();
    void ForgetBehaviour(Component& c);
    void DestroyTree(SceneObject& object);
    void DestroyComponentNow(Component& c);
    void MarkPending(SceneObject& object);
    void RemoveRoot(SceneObject* o);
    void AddRoot(SceneObject* o);
    std::filesystem::path SceneFilePath(const std::string& name) const;
    void AdvanceSceneLoads();

    EngineConfig m_config;
    std::optional<TemporaryFolder> m_ownDataDir;  // the data folder where the config names none
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<SceneObject*> m_roots;
    // Every component that has yet to start or that has an Update of its own, in the order
    // they were made; emptied slots are compacted at the end of the frame. Whether each has
    // started is kept here too, so that the updates pass over those waiting to start (the
    // ones on hidden objects, many) without reading them.
    struct Behaviour {
        Component* component;
        bool started;
    };
    std::vector<Behaviour> m_behaviours;
    bool m_behaviourSlotsEmptied = false;  // so that a frame that empties none does not look for them
    bool m_startsDue = false;
    unsigned long long m_treeVersion = 0;
    std::vector<SceneObject*> m_destroyQueue;
    std::vector<Component*> m_componentDestroyQueue;

    std::vector<std::unique_ptr<TaskRun>> m_tasks;

    struct SceneLoad {
        std::string name;
        AsyncOperationPtr op;  // null for a single-mode load
        bool ready = false;
    };
    std::vector<SceneLoad> m_sceneLoads;
    std::string m_sceneName;
    unsigned long long m_scenesOpened = 0;  // numbers the scene handles

    struct HostMessage {
        std::string object, method, argument;
    };
    std::mutex m_messageMutex;
    std::vector<HostMessage> m_messages;
    std::vector<HostMessage> m_messagesBeingDelivered;

    std::function<void()> m_inputStep, m_renderStep, m_afterFrame;
    std::vector<std::function<void()>> m_frameStartHooks;
    std::vector<EscapedError> m_errors;

    long long m_frame = 0;
    double m_delta = 0, m_gameTime = 0, m_realTime = 0;
    float m_timeScale = 1.0f;
    double m_clockStart = 0, m_lastClock = 0;

    std::unique_ptr<Resources> m_resources;
    ScreenState m_screen;
    ApplicationState m_app;
    Engine* m_previous = nullptr;
};

template <class F> void Engine::Guarded(const char* where, F&& call) {
    try {
        call();
    } catch (const std::exception& e) { ReportEscapedError(where, e.what()); } catch (...) {
        ReportEscapedError(where, "unknown error");
    }
}

// Static faces of the current engine.
struct Time {
    static float DeltaTime() { return static_cast<float>(Engine::Current().DeltaTime()); }
    static float UnscaledDeltaTime() { return static_cast<float>(Engine::Current().UnscaledDeltaTime()); }
    static float TimeScale() { return Engine::Current().TimeScale(); }
    static void SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
    static double GameTime() { return Engine::Current().GameTime(); }
    static double RealTime() { return Engine::Current().RealTime(); }
    static long long FrameCount() { return Engine::Current().FrameCount(); }
};

struct Objects {
    static SceneObject& Create(std::string name) { return Engine::Current().CreateObject(std::move(name)); }
    static SceneObject* Find(std::string_view name) { return Engine::Current().Find(name); }
    static SceneObject* FindWithTag(std::string_view tag) { return Engine::Current().FindWithTag(tag); }
    static void Destroy(SceneObject& o) { Engine::Current().Destroy(o); }
    static void Destroy(Component& c) { Engine::Current().Destroy(c); }
    static void DestroyImmediate(SceneObject& o) { Engine::Current().DestroyImmediate(o); }
    static void SurviveSceneLoads(SceneObject& o) { Engine::Current().SurviveSceneLoads(o); }
    template <class T> static std::vector<T*> FindAll(bool includeInactive = false) {
        return Engine::Current().FindObjectsOfType<T>(includeInactive);
    }
    template <class T> static T* FindFirst(bool includeInactive = false) {
        return Engine::Current().FindFirstObjectOfType<T>(includeInactive);
    }
};

struct Scenes {
    static void Load(std::string name) { Engine::Current().LoadScene(std::move(name)); }
    static AsyncOperationPtr LoadAsync(std::string name) { return Engine::Current().LoadSceneAsync(std::move(name)); }
    static const std::string& ActiveName() { return Engine::Current().ActiveSceneName(); }
    static Scene Active() { return Engine::Current().ActiveScene(); }
};

}  // namespace eng
