#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/EngineModules.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Trace.h"
#include "engine/data/WebRequest.h"

namespace eng {

struct TaskRun {
    Task::Handle handle;
    std::shared_ptr<LifeToken> ownerLife;      // the component's
    std::shared_ptr<LifeToken> ownerObjectLife;
    SceneObject* ownerObject = nullptr;  // valid while ownerObjectLife is alive
    ~TaskRun() {
        if (handle) handle.destroy();
    }
};

namespace {
Engine* g_current = nullptr;

double ClockSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string DefaultDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "pastelle-data";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir.string();
}
}  // namespace

namespace detail {
double GameTimeNow() { return Engine::Current().GameTime(); }
double RealTimeNow() { return Engine::Current().RealTime(); }
long long FrameNow() { return Engine::Current().FrameCount(); }
}  // namespace detail

Engine::Engine(EngineConfig config) : m_config(std::move(config)) {
    m_previous = g_current;
    g_current = this;
    m_resources = std::make_unique<Resources>((std::filesystem::path(m_config.assetsDir) / "Resources").string());
    m_screen.SetSize(m_config.screenWidth, m_config.screenHeight);
    m_app.SetPlatform(m_config.platform);
    m_app.SetPaths(m_config.dataDir.empty() ? DefaultDataDir() : m_config.dataDir,
                   (std::filesystem::path(m_config.assetsDir) / "StreamingAssets").string());
    m_clockStart = m_lastClock = ClockSeconds();
    Trace::SetClock([this] { return m_frame; }, [this] { return m_realTime; });
    InstallEngineModules(*this);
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

void Engine::AddRoot(SceneObject* o) { m_roots.push_back(o); }
void Engine::RemoveRoot(SceneObject* o) {
    auto it = std::find(m_roots.begin(), m_roots.end(), o);
    if (it != m_roots.end()) m_roots.erase(it);
}

void Engine::MarkPending(SceneObject& object) {
    object.m_destroyPending = true;
    for (auto* c : object.m_children) MarkPending(*c);
}

void Engine::Destroy(SceneObject& object) {
    if (object.m_destroyPending || !object.m_life->alive) return;
    MarkPending(object);
    m_destroyQueue.push_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    if (dynamic_cast<Transform*>(&component)) throw std::logic_error("a transform cannot be destroyed alone; destroy its scene object");
    m_componentDestroyQueue.push_back(&component);
}

void Engine::DestroyImmediate(SceneObject& object) {
    if (!object.m_life->alive) return;
    DestroyTree(object);
}

void Engine::DestroyImmediate(Component& component) {
    if (component.IsDestroyed()) return;
    if (dynamic_cast<Transform*>(&component)) throw std::logic_error("a transform cannot be destroyed alone; destroy its scene object");
    DestroyComponentNow(component);
}

void Engine::DestroyComponentNow(Component& c) {
    SceneObject& owner = *c.m_owner;
    if (c.m_awoken) Guarded("OnDestroy", [&] { c.OnDestroy(); });
    c.m_life->alive = false;
    std::replace(m_behaviours.begin(), m_behaviours.end(), &c, static_cast<Component*>(nullptr));
    auto& comps = owner.m_components;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
    if (it != comps.end()) comps.erase(it);
}

void Engine::DestroyTree(SceneObject& object) {
    // Children first, the last child first, so that a parent outlives its children's hooks.
    while (!object.m_children.empty()) DestroyTree(*object.m_children.back());
    object.m_destroyPending = true;
    for (size_t i = object.m_components.size(); i-- > 1;) {
        Component& c = *object.m_components[i];
        if (c.m_awoken) Guarded("OnDestroy", [&] { c.OnDestroy(); });
        c.m_life->alive = false;
        std::replace(m_behaviours.begin(), m_behaviours.end(), &c, static_cast<Component*>(nullptr));
    }
    object.m_components[0]->m_life->alive = false;
    object.m_life->alive = false;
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
template <class Match>
SceneObject* Engine::FindActive(Match&& match) const {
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

void Engine::RegisterComponent(Component& c) { m_behaviours.push_back(&c); }

void Engine::AwakeComponent(Component& c) {
    if (c.m_awoken) return;
    c.m_awoken = true;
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

void Engine::Step() {
    double now = ClockSeconds();
    m_delta = m_config.fixedDelta > 0 ? m_config.fixedDelta : std::min(now - m_lastClock, 0.25);
    m_lastClock = now;
    ++m_frame;
    m_realTime += m_delta;
    m_gameTime += m_delta * m_timeScale;

    m_resources->AdvanceFrame();
    WebRequest::AdvanceFrame();
    AdvanceSceneLoads();
    ApplySceneSwitch();
    DeliverHostMessages();
    if (m_inputStep) Guarded("input", m_inputStep);
    RunStarts();
    RunUpdates();
    ResumeTasks();
    if (m_renderStep) Guarded("render", m_renderStep);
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
    size_t n = m_behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_behaviours[i];
        if (!c || c->m_started || !c->m_awoken || !c->IsActiveAndEnabled() || c->m_owner->m_destroyPending) continue;
        c->m_started = true;
        Guarded("Start", [c] { c->Start(); });
    }
}

void Engine::RunUpdates() {
    size_t n = m_behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = m_behaviours[i];
        if (!c || !c->m_started || !c->IsActiveAndEnabled() || c->m_owner->m_destroyPending) continue;
        Guarded("Update", [c] { c->Update(); });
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
    std::erase(m_behaviours, nullptr);
}

// ---------------------------------------------------------------- tasks

void Engine::StartTask(Component& owner, Task task) {
    auto run = std::make_unique<TaskRun>();
    run->handle = task.Release();
    if (!run->handle) return;
    run->ownerLife = owner.Life();
    run->ownerObjectLife = owner.Owner().Life();
    run->ownerObject = &owner.Owner();
    auto h = run->handle;
    h.resume();
    if (h.promise().error) {
        auto err = h.promise().error;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            ReportEscapedError("task", e.what());
        } catch (...) {
            ReportEscapedError("task", "unknown error");
        }
        return;
    }
    if (h.done()) return;
    m_tasks.push_back(std::move(run));
}

size_t Engine::RunningTaskCount() const { return m_tasks.size(); }

void Engine::ResumeTasks() {
    size_t n = m_tasks.size();
    for (size_t i = 0; i < n; ++i) {
        TaskRun* run = m_tasks[i].get();
        if (!run->ownerLife->alive || !run->ownerObjectLife->alive || run->ownerObject->m_destroyPending) {
            run->handle.destroy();
            run->handle = {};
            continue;
        }
        auto& w = run->handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case TaskWait::Kind::None: ready = true; break;
            case TaskWait::Kind::NextFrame: ready = m_frame > w.frame; break;
            case TaskWait::Kind::GameSeconds: ready = m_gameTime >= w.until - 1e-9; break;
            case TaskWait::Kind::RealSeconds: ready = m_realTime >= w.until - 1e-9; break;
            case TaskWait::Kind::Operation: ready = !w.operation || w.operation->IsDone(); break;
        }
        if (!ready) continue;
        w = TaskWait{};
        auto h = run->handle;
        h.resume();
        // The vector may have grown inside the step; re-read the run.
        run = m_tasks[i].get();
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                ReportEscapedError("task", e.what());
            } catch (...) {
                ReportEscapedError("task", "unknown error");
            }
            h.destroy();
            run->handle = {};
        } else if (h.done()) {
            h.destroy();
            run->handle = {};
        }
    }
    std::erase_if(m_tasks, [](auto& r) { return !r->handle; });
}

// ---------------------------------------------------------------- scenes

void Engine::LoadScene(std::string name) { m_sceneLoads.push_back({std::move(name), nullptr, true}); }

AsyncOperationPtr Engine::LoadSceneAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    // Our scene files are small: one that exists is ready to switch to at once, so the
    // progress stands at 0.9 from the first look until activation is allowed.
    std::error_code ec;
    bool exists = !name.empty() && std::filesystem::is_regular_file(SceneFilePath(name), ec);
    if (exists) op->SetProgress(0.9f);
    m_sceneLoads.push_back({std::move(name), op, exists});
    return op;
}

std::filesystem::path Engine::SceneFilePath(const std::string& name) const {
    return std::filesystem::path(m_config.assetsDir) / "Scenes" / (name + ".scene");
}

void Engine::AdvanceSceneLoads() {
    // A load of a missing scene is let through to the switch, which reports it.
    for (auto& l : m_sceneLoads)
        if (l.op && !l.ready) {
            l.ready = true;
            l.op->SetProgress(0.9f);
        }
}

void Engine::ApplySceneSwitch() {
    // The first load in the queue that may switch now does; later ones wait for later frames.
    for (size_t i = 0; i < m_sceneLoads.size(); ++i) {
        auto& l = m_sceneLoads[i];
        bool canSwitch = !l.op || (l.ready && l.op->AllowActivation() && l.op->Progress() >= 0.9f);
        if (!canSwitch) {
            if (l.op) continue;  // a background load waiting for activation lets others pass
            break;
        }
        SceneLoad load = std::move(l);
        m_sceneLoads.erase(m_sceneLoads.begin() + static_cast<std::ptrdiff_t>(i));
        SwitchSceneNow(load.name);
        if (load.op) load.op->Complete();
        return;
    }
}

bool Engine::SwitchSceneNow(const std::string& name) {
    auto file = SceneFilePath(name);
    std::string text;
    {
        std::error_code ec;
        if (name.empty() || !std::filesystem::is_regular_file(file, ec)) {
            ReportEscapedError("LoadScene", "Scene '" + name + "' couldn't be loaded: there is no scene file " + file.string());
            return false;
        }
        FILE* f = std::fopen(file.string().c_str(), "rb");
        if (!f) {
            ReportEscapedError("LoadScene", "Scene '" + name + "' couldn't be read");
            return false;
        }
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    SceneDesc desc;
    try {
        desc = SceneFile::ReadScene(text, file.string());
    } catch (const std::exception& e) {
        ReportEscapedError("LoadScene", e.what());
        return false;
    }
    // Every object of the open scene goes, but the ones kept across loads.
    std::vector<SceneObject*> doomed;
    for (auto* r : m_roots)
        if (!r->m_survives) doomed.push_back(r);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) DestroyTree(**it);
    m_sceneName = name;
    try {
        SceneFile::BuildScene(*this, desc);
    } catch (const std::exception& e) {
        ReportEscapedError("LoadScene", e.what());
    }
    if (Trace::On()) TraceEvent("scene").Str("name", name);
    return true;
}

// ---------------------------------------------------------------- host messages

void Engine::PostHostMessage(std::string objectName, std::string method, std::string argument) {
    std::lock_guard lock(m_messageMutex);
    m_messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void Engine::DeliverHostMessages() {
    {
        std::lock_guard lock(m_messageMutex);
        if (m_messages.empty()) return;
        m_messagesBeingDelivered.swap(m_messages);
    }
    for (auto& msg : m_messagesBeingDelivered) {
        SceneObject* target = Find(msg.object);
        if (Trace::On()) TraceEvent("message").Str("obj", msg.object).Str("method", msg.method).Str("arg", msg.argument);
        if (!target) {
            Log::Warning("host message to a missing object: " + msg.object + "." + msg.method);
            continue;
        }
        bool reached = false;
        for (size_t i = 0; i < target->m_components.size(); ++i) {
            Component* c = target->m_components[i].get();
            if (c->IsDestroyed()) continue;
            const ComponentKind* kind = ComponentRegistry::Find(typeid(*c));
            const MessageDecl* m = kind ? kind->FindMessage(msg.method) : nullptr;
            if (!m) continue;
            reached = true;
            Guarded("host message", [&] { m->call(*c, msg.argument); });
        }
        if (!reached) Log::Warning("host message to an undeclared operation: " + msg.object + "." + msg.method);
    }
    m_messagesBeingDelivered.clear();
}

}  // namespace eng
