/*
 * Forwards the static scene calls to the current engine's switcher, which Current() looks up on
 * every call, so no switcher is remembered here.
 */
#include "engine/core/Scenes.h"

#include "engine/core/EngineParts.h"
#include "engine/core/SceneSwitcher.h"

namespace eng {

namespace {
SceneSwitcher& Current() { return ScenesOf(CurrentEngine()); }
}  // namespace

void Scenes::Load(std::string name) { Current().Load(std::move(name)); }
AsyncOperationPtr Scenes::LoadAsync(std::string name) { return Current().LoadAsync(std::move(name)); }
// The reference is to the switcher's own string, whose content changes with a scene switch.
const std::string& Scenes::ActiveName() { return Current().ActiveName(); }
Scene Scenes::Active() { return Current().Active(); }

}  // namespace eng
