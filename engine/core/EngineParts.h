#pragma once
// An engine's parts, reached without the engine's own definition. Code that uses a part or
// two of an engine it is given (an object's engine, a program's) includes this and those
// parts' headers, and so is not rebuilt when the engine's frame loop changes. The static
// faces (Time, Objects, Scenes, Screen, Application) reach the current engine this way.
// Defined in Engine.cpp, beside the engine's own members.
namespace eng {

class ApplicationState;
class BehaviourLists;
class Engine;
class ErrorSink;
class FrameClock;
class HostMailbox;
class ObjectRegistry;
class PartStates;
class Resources;
class SceneSwitcher;
class ScreenState;
class TaskRunner;
struct EngineConfig;

// The engine the static faces reach (Engine::Current: throws when none runs).
Engine& CurrentEngine();
// Null when no engine runs.
Engine* TryCurrentEngine();

const EngineConfig& ConfigOf(Engine& engine);
ObjectRegistry& ObjectsOf(Engine& engine);
BehaviourLists& BehavioursOf(Engine& engine);
FrameClock& ClockOf(Engine& engine);
SceneSwitcher& ScenesOf(Engine& engine);
TaskRunner& TasksOf(Engine& engine);
HostMailbox& MailboxOf(Engine& engine);
ErrorSink& ErrorsOf(Engine& engine);
PartStates& PartStatesOf(Engine& engine);
Resources& ResourcesOf(Engine& engine);
ScreenState& ScreenOf(Engine& engine);
ApplicationState& ApplicationOf(Engine& engine);

}  // namespace eng
