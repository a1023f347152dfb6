#pragma once
// Wires the engine's modules (graphics, audio, UI) into a new engine: declares their
// component kinds and installs the UI input step. The Engine constructor calls it.
namespace eng {
class Engine;
void RegisterEngineComponents();
void InstallEngineModules(Engine& engine);
}  // namespace eng
