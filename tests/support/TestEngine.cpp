/*
 * Passes each call on to the one engine that m_engine owns, adding no logic or state of its own,
 * so what a member does is decided in the engine. The bodies sit here because they need the
 * engine's full definition, which the header only forward declares. A new member therefore takes a
 * declaration there and a one-line body here.
 */
#include "tests/support/TestEngine.h"

#include "engine/core/Engine.h"

// The CoreOnly argument only picks this overload and is not read. The lambda captures nothing, so
// it converts to the plain function pointer that Owner holds; one with a capture would not
// compile.
TestEngine::TestEngine(CoreOnly, eng::EngineConfig config)
    : m_engine(new eng::Engine(std::move(config)), [](eng::Engine* e) { delete e; }) {}
// Runs the deleter stored beside the pointer, so this one body serves whichever constructor made
// the engine.
TestEngine::~TestEngine() = default;

const eng::EngineConfig& TestEngine::Config() const { return m_engine->Config(); }

eng::SceneObject& TestEngine::CreateObject(std::string name, eng::SceneObject* parent) {
    return m_engine->CreateObject(std::move(name), parent);
}
eng::SceneObject& TestEngine::CreateChild(eng::SceneObject& parent, std::string name) {
    // Static, so there is no m_engine to use: the engine comes from the parent, which must still
    // be alive.
    return parent.GetEngine().CreateObject(std::move(name), &parent);
}
void TestEngine::Destroy(eng::SceneObject& object) { m_engine->Destroy(object); }
void TestEngine::Destroy(eng::Component& component) { m_engine->Destroy(component); }
void TestEngine::DestroyImmediate(eng::SceneObject& object) { m_engine->DestroyImmediate(object); }
void TestEngine::DestroyImmediate(eng::Component& component) { m_engine->DestroyImmediate(component); }
void TestEngine::SurviveSceneLoads(eng::SceneObject& object) { m_engine->SurviveSceneLoads(object); }
// Passes on a reference, not a copy. FindObjectsOfType in the header starts from this list, which
// lets that template compile without the engine's definition.
const std::vector<eng::SceneObject*>& TestEngine::Roots() const { return m_engine->Roots(); }
eng::SceneObject* TestEngine::Find(std::string_view name) const { return m_engine->Find(name); }
eng::SceneObject* TestEngine::FindWithTag(std::string_view tag) const { return m_engine->FindWithTag(tag); }
size_t TestEngine::ObjectCount() const { return m_engine->ObjectCount(); }

void TestEngine::Step() { m_engine->Step(); }
// Goes straight to the engine, as StepSeconds does, and not through Step above: code added to Step
// would not run for these two.
void TestEngine::StepFrames(int n) { m_engine->StepFrames(n); }
void TestEngine::StepSeconds(double seconds) { m_engine->StepSeconds(seconds); }
long long TestEngine::FrameCount() const { return m_engine->FrameCount(); }
double TestEngine::DeltaTime() const { return m_engine->DeltaTime(); }
double TestEngine::UnscaledDeltaTime() const { return m_engine->UnscaledDeltaTime(); }
double TestEngine::GameTime() const { return m_engine->GameTime(); }
double TestEngine::RealTime() const { return m_engine->RealTime(); }
float TestEngine::TimeScale() const { return m_engine->TimeScale(); }
void TestEngine::SetTimeScale(float scale) { m_engine->SetTimeScale(scale); }
void TestEngine::SetReducedMotion(bool on) { m_engine->SetReducedMotion(on); }

void TestEngine::LoadScene(std::string name) { m_engine->LoadScene(std::move(name)); }
eng::AsyncOperationPtr TestEngine::LoadSceneAsync(std::string name) {
    return m_engine->LoadSceneAsync(std::move(name));
}
const std::string& TestEngine::ActiveSceneName() const { return m_engine->ActiveSceneName(); }
eng::Scene TestEngine::ActiveScene() const { return m_engine->ActiveScene(); }
bool TestEngine::SceneSwitchDue() const { return m_engine->SceneSwitchDue(); }
bool TestEngine::SwitchSceneNow(const std::string& name) { return m_engine->SwitchSceneNow(name); }

size_t TestEngine::RunningTaskCount() const { return m_engine->RunningTaskCount(); }
void TestEngine::PostHostMessage(std::string objectName, std::string method, std::string argument) {
    // All three are strings, so a swapped order would still compile; keep object, method,
    // argument.
    m_engine->PostHostMessage(std::move(objectName), std::move(method), std::move(argument));
}

// For this and the hooks below, whatever a callable captures by reference must live as long as the
// engine may call it.
void TestEngine::SetInputStep(std::function<void()> step) { m_engine->SetInputStep(std::move(step)); }
void TestEngine::SetRenderStep(std::function<void()> step) { m_engine->SetRenderStep(std::move(step)); }
void TestEngine::AddFrameStartHook(std::function<void()> hook) { m_engine->AddFrameStartHook(std::move(hook)); }
void TestEngine::SetAfterFrame(std::function<void()> step) { m_engine->SetAfterFrame(std::move(step)); }

// A reference, not a copy: a test that needs the entries after ClearEscapedErrors copies them
// first.
const std::vector<eng::EscapedError>& TestEngine::EscapedErrors() const { return m_engine->EscapedErrors(); }
void TestEngine::ClearEscapedErrors() { m_engine->ClearEscapedErrors(); }

eng::Resources& TestEngine::GetResources() { return m_engine->GetResources(); }
eng::ScreenState& TestEngine::GetScreen() { return m_engine->GetScreen(); }
eng::ApplicationState& TestEngine::GetApplication() { return m_engine->GetApplication(); }
