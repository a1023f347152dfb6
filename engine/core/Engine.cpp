/*
 * Runs an engine from construction through its frames to its end. The constructor wires the parts
 * to the config and makes the engine the current one, Step drives the parts once in a fixed order,
 * and the destructor empties them before handing the current place back. That place is one global
 * with a link to the engine before, so engines must be destroyed in the reverse order of their
 * construction.
 */
#include "engine/core/Engine.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Trace.h"

namespace eng {

namespace {
// The engine the static faces reach; each engine is current from its construction on, and
// gives the place back to the one before it when it goes.
Engine* g_current = nullptr;

}  // namespace

namespace detail {
double GameTimeNow() { return Engine::Current().GameTime(); }
double RealTimeNow() { return Engine::Current().RealTime(); }
long long FrameNow() { return Engine::Current().FrameCount(); }
}  // namespace detail

// Members initialise in the order the class declares them, so m_config has to stay ahead of
// m_scenes and m_clock, which read it here.
Engine::Engine(EngineConfig config)
    : m_config(std::move(config)), m_scenes(m_config.assetsDir, *this, m_objects, m_errors),
      m_clock(m_config.fixedDelta) {
    m_behaviours.NoteTreeChanged();
    m_previous = g_current;
    g_current = this;
    m_resources = std::make_unique<Resources>((std::filesystem::path(m_config.assetsDir) / "Resources").string());
    m_screen.SetSize(m_config.screenWidth, m_config.screenHeight);
    m_app.SetPlatform(m_config.platform);
    if (m_config.dataDir.empty()) m_ownDataDir.emplace("pastelle-data-");
    m_app.SetPaths(m_ownDataDir ? m_ownDataDir->Path() : m_config.dataDir,
        (std::filesystem::path(m_config.assetsDir) / "StreamingAssets").string());
    Trace::SetClock([this] { return m_clock.FrameCount(); }, [this] { return m_clock.RealTime(); });
    RegisterCoreComponents();
}

Engine::~Engine() {
    // Tasks go before the objects they run on. The trace clock and the current place stay until
    // the objects are gone, for OnDestroy hooks that use them.
    m_tasks.Clear();
    // OnDestroy hooks still run.
    m_objects.DestroyAll();
    Trace::SetClock(nullptr, nullptr);
    g_current = m_previous;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}
Engine* Engine::TryCurrent() { return g_current; }

// The parts, for code that does not include the engine's header (EngineParts.h).
Engine& CurrentEngine() { return Engine::Current(); }
Engine* TryCurrentEngine() { return Engine::TryCurrent(); }

const EngineConfig& ConfigOf(Engine& engine) { return engine.m_config; }
ObjectRegistry& ObjectsOf(Engine& engine) { return engine.m_objects; }
BehaviourLists& BehavioursOf(Engine& engine) { return engine.m_behaviours; }
FrameClock& ClockOf(Engine& engine) { return engine.m_clock; }
SceneSwitcher& ScenesOf(Engine& engine) { return engine.m_scenes; }
TaskRunner& TasksOf(Engine& engine) { return engine.m_tasks; }
HostMailbox& MailboxOf(Engine& engine) { return engine.m_mailbox; }
ErrorSink& ErrorsOf(Engine& engine) { return engine.m_errors; }
PartStates& PartStatesOf(Engine& engine) { return engine.m_partStates; }
Resources& ResourcesOf(Engine& engine) { return *engine.m_resources; }
ScreenState& ScreenOf(Engine& engine) { return engine.m_screen; }
ApplicationState& ApplicationOf(Engine& engine) { return engine.m_app; }

void Engine::Step() {
    m_clock.Tick();
    m_resources->AdvanceFrame();
    for (auto& hook : m_frameStartHooks) hook();
    m_scenes.AdvanceLoads();
    // Switching before delivery lets a queued message reach objects of the scene just opened.
    m_scenes.ApplyDueSwitch();
    m_mailbox.Deliver(m_objects, m_errors);
    if (m_inputStep) Guarded("input", m_inputStep);
    m_behaviours.RunStarts();
    m_behaviours.RunUpdates();
    m_tasks.ResumeDue(m_clock);
    if (m_renderStep && !SceneSwitchDue()) Guarded("render", m_renderStep);
    // Comes after rendering, so an object destroyed during Update still exists for this frame's
    // render step.
    m_objects.FlushDestroyed();
    m_behaviours.CloseEmptiedSlots();
    if (m_afterFrame) m_afterFrame();
}

void Engine::StepFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
    // The 1e-9 absorbs rounding in the clock: at 1/60 a frame, 0.5 seconds ends after 30 frames
    // even if their sum falls just short. Zero or negative seconds run no frame.
    double end = RealTime() + seconds - 1e-9;
    while (RealTime() < end) Step();
}

// An invalid scene gives false before Current() is reached, which would throw without an engine.
bool Scene::IsLoaded() const { return IsValid() && Engine::Current().ActiveScene() == *this; }

}  // namespace eng
