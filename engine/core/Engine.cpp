#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TaskRun.h"
#include "engine/core/Trace.h"

namespace eng {

namespace {
Engine* g_current = nullptr;

double ClockSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

namespace detail {
double GameTimeNow() { return Engine::Current().GameTime(); }
double RealTimeNow() { return Engine::Current().RealTime(); }
long long FrameNow() { return Engine::Current().FrameCount(); }
}  // namespace detail

namespace {
// Counts the changes of every engine's tree, so that versions never repeat.
unsigned long long g_treeChanges = 0;
}  // namespace

void Engine::NoteTreeChanged() {
    m_startsDue = true;
    m_treeVersion = ++g_treeChanges;
}

Engine::Engine(EngineConfig config) : m_config(std::move(config)) {
    NoteTreeChanged();
    m_previous = g_current;
    g_current = this;
    m_resources = std::make_unique<Resources>((std::filesystem::path(m_config.assetsDir) / "Resources").string());
    m_screen.SetSize(m_config.screenWidth, m_config.screenHeight);
    m_app.SetPlatform(m_config.platform);
    if (m_config.dataDir.empty()) m_ownDataDir.emplace("pastelle-data-");
    m_app.SetPaths(m_ownDataDir ? m_ownDataDir->Path() : m_config.dataDir,
        (std::filesystem::path(m_config.assetsDir) / "StreamingAssets").string());
    m_clockStart = m_lastClock = ClockSeconds();
    Trace::SetClock([this] { return m_frame; }, [this] { return m_realTime; });
    RegisterCoreComponents();
}

Engine::~Engine() {
    m_tasks.clear();
    // Destroy everything in reverse creation order of the roots; OnDestroy hooks still run.
    while (!m_roots.empty()) DestroyTree(*m_roots.back());
    Trace::SetClock(nullptr, nullptr);
    g_current = m_previous;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}
Engine* Engine::TryCurrent() { return g_current; }

// ---------------------------------------------------------------- objects

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *obj;
    ref.m_engineIndex = m_objects.size();
    m_objects.push_back(std::move(obj));
    if (parent) {
        ref.m_parent = parent;
        parent->AddChildAt(&ref);
    } else {
        AddRoot(&ref);
    }
    return ref;
}

void Engine::AddRoot(SceneObject* o) {
    m_roots.push_back(o);
    NoteTreeChanged();
}
void Engine::RemoveRoot(SceneObject* o) {
    NoteTreeChanged();
    auto it = std::find(m_roots.begin(), m_roots.end(), o);
    if (it != m_roots.end()) m_roots.erase(it);
}

void Engine::MarkPending(SceneObject& object) {
    object.m_destroyPending = true;
    NoteTreeChanged();
    for (auto* c : object.m_children) MarkPending(*c);
}

void Engine::Destroy(SceneObject& object) {
    if (object.m_destroyPending || !object.m_life->alive) return;
    MarkPending(object);
    m_destroyQueue.push_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    if (dynamic_cast<Transform*>(&component))
        throw std::logic_error("a transform cannot be destroyed alone; destroy its scene object");
    m_componentDestroyQueue.push_back(&component);
}

void Engine::DestroyImmediate(SceneObject& object) {
    if (!object.m_life->alive) return;
    DestroyTree(object);
}

void Engine::DestroyImmediate(Component& component) {
    if (component.IsDestroyed()) return;
    if (dynamic_cast<Transform*>(&component))
        throw std::logic_error("a transform cannot be destroyed alone; destroy its scene object");
    DestroyComponentNow(component);
}

void Engine::DestroyComponentNow(Component& c) {
    SceneObject& owner = *c.m_owner;
    if (c.m_awoken) Guarded("OnDestroy", [&] { c.OnDestroy(); });
    c.MarkDestroyed();
    ForgetBehaviour(c);
    NoteTreeChanged();
    auto& comps = owner.m_components;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
    if (it != comps.end()) comps.erase(it);
}

void Engine::DestroyTree(SceneObject& object) {
    // Children first, the last child first, so that a parent outlives its children's hooks.
    while (!object.m_children.empty()) DestroyTree(*object.m_children.back());
    object.m_destroyPending = true;
    NoteTreeChanged();
    for (size_t i = object.m_components.size(); i-- > 1;) {
        Component& c = *object.m_components[i];
        if (c.m_awoken) Guarded("OnDestroy", [&] { c.OnDestroy(); });
        c.MarkDestroyed();
        ForgetBehaviour(c);
    }
    object.m_components[0]->MarkDestroyed();
    object.MarkDestroyed();
    if (object.m_parent) object.m_parent->RemoveChild(&object);
    else RemoveRoot(&object);
    object.m_parent = nullptr;
    // Swap-remove from the owning list.
    size_t idx = object.m_engineIndex;
    std::unique_ptr<SceneObject> dead = std::move(m_objects[idx]);
    if (idx + 1 != m_objects.size()) {
        m_objects[idx] = std::move(m_objects.back());
        m_objects[idx]->m_engineIndex = idx;
    }
    m_objects.pop_back();
    std::erase(m_destroyQueue, &object);
    for (auto& c : dead->m_components) std::erase(m_componentDestroyQueue, c.get());
}

void Engine::SurviveSceneLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->m_parent) root = root->m_parent;
    root->m_survives = true;
}

// Depth first over the roots in order; only active objects, and not those being destroyed, count.
template <class Match> SceneObject* Engine::FindActive(Match&& match) const {
    std::vector<SceneObject*> stack(m_roots.rbegin(), m_roots.rend());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (o->m_destroyPending || !o->m_active) continue;
        if (match(*o)) return o;
        stack.insert(stack.end(), o->m_children.rbegin(), o->m_children.rend());
    }
    return nullptr;
}

SceneObject* Engine::Find(std::string_view name) const {
    return FindActive([&](const SceneObject& o) { return o.m_name == name; });
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
    return FindActive([&](const SceneObject& o) { return o.m_tag == tag; });
}

void Engine::RegisterComponent(Component& c) {
    c.m_slot = m_behaviours.size();
    m_behaviours.push_back({&c, false});
    NoteTreeChanged();
}

void Engine::ForgetBehaviour(Component& c) {
    // Its slot is emptied, not erased, so that the frame's walks over the list are not
    // disturbed; FlushDestroyed closes the gaps.
    if (c.m_slot < m_behaviours.size() && m_behaviours[c.m_slot].component == &c) {
        m_behaviours[c.m_slot].component = nullptr;
        m_behaviourSlotsEmptied = true;
    }
}

void Engine::AwakeComponent(Component& c) {
    if (c.m_awoken) return;
    c.m_awoken = true;
    NoteTreeChanged();
    Guarded("Awake", [&] { c.Awake(); });
}

// ---------------------------------------------------------------- errors

void Engine::ReportEscapedError(const char* where, const std::string& message) {
    m_errors.push_back({where, message});
    if (m_errors.size() > 1000) m_errors.erase(m_errors.begin());
    Log::Error(message);
    if (Trace::On()) TraceEvent("error").Str("msg", message);
}

// ---------------------------------------------------------------- frames

void Engine::SetTimeScale(float scale) {
    if (scale == m_timeScale) return;
    m_timeScale = scale;
    if (Trace::On()) TraceEvent("timescale").Num("value", scale);
}

void Engine::SkipClockTime() { m_lastClock = ClockSeconds(); }

void Engine::Step() {
    double now = ClockSeconds();
    m_delta = m_config.fixedDelta > 0 ? m_config.fixedDelta : std::min(now - m_lastClock, 0.25);
    m_lastClock = now;
    ++m_frame;
    m_realTime += m_delta;
    m_gameTime += m_delta * m_timeScale;

    m_resources->AdvanceFrame();
    for (auto& hook : m_frameStartHooks) hook();
    AdvanceSceneLoads();
    ApplySceneSwitch();
    DeliverHostMessages();
    if (m_inputStep) Guarded("input", m_inputStep);
    RunStarts();
    RunUpdates();
    ResumeTasks();
    if (m_renderStep && !SceneSwitchDue()) Guarded("render", m_renderStep);
    FlushDestroyed();
    if (m_afterFrame) m_afterFrame();
}

void Engine::StepFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
    double end = m_realTime + seconds - 1e-9;
    while (m_realTime < end) Step();
}

void Engine::RunStarts() {
    if (!m_startsDue) return;
    // Set again by whatever a Start changes, for the components that then may start.
    m_startsDue = false;
    size_t n = m_behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_behaviours[i].component;
        if (!c || c->m_started || !c->m_awoken || !c->IsActiveAndEnabled() || c->m_owner->m_destroyPending) continue;
        c->m_started = m_behaviours[i].started = true;
        Guarded("Start", [c] { c->Start(); });
    }
}

void Engine::RunUpdates() {
    size_t n = m_behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        if (!m_behaviours[i].started) continue;
        Component* c = m_behaviours[i].component;
        if (!c || !c->IsActiveAndEnabled() || c->m_owner->m_destroyPending) continue;
        Guarded("Update", [c] { c->Update(); });
        // One without an Update of its own (most: images, texts, buttons) is not called again.
        if (m_behaviours[i].component == c && !c->m_updates) {
            m_behaviours[i].component = nullptr;
            m_behaviourSlotsEmptied = true;
        }
    }
}

void Engine::FlushDestroyed() {
    while (!m_componentDestroyQueue.empty()) {
        Component* c = m_componentDestroyQueue.back();
        m_componentDestroyQueue.pop_back();
        DestroyComponentNow(*c);
    }
    while (!m_destroyQueue.empty()) {
        SceneObject* o = m_destroyQueue.back();
        m_destroyQueue.pop_back();
        if (o->m_life->alive) DestroyTree(*o);
    }
    if (!m_behaviourSlotsEmptied) return;
    m_behaviourSlotsEmptied = false;
    std::erase_if(m_behaviours, [](const Behaviour& b) { return !b.component; });
    for (size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i].component->m_slot = i;
}

}  // namespace eng
