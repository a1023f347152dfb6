/*
 * Lets code that sees only forward declarations reach an engine's parts: the accessors are friends
 * of Engine and return references to what the given engine owns, so a reference must not be kept
 * longer than that engine.
 */
#include "engine/core/EngineParts.h"

#include "engine/core/Engine.h"

namespace eng {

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
// The one part held by pointer; it exists only once the engine's constructor body has made it.
Resources& ResourcesOf(Engine& engine) { return *engine.m_resources; }
ScreenState& ScreenOf(Engine& engine) { return engine.m_screen; }
ApplicationState& ApplicationOf(Engine& engine) { return engine.m_app; }

}  // namespace eng
