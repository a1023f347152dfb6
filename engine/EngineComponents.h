#pragma once
// Declares the component kinds of every engine part (core, graphics, motion, audio, UI) to
// the registry that scene and template files are read with. Apart from the wiring into an
// engine (EngineModules.h), so that code that only reads files need not see the engine.
namespace eng {

void RegisterEngineComponents();

}  // namespace eng
