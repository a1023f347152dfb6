// Temporary until the UI toolkit lands: keeps the engine linking.
#include "engine/ui/EventSystem.h"

namespace eng {
void RegisterUIComponents() {}
void InstallUIInput(Engine&) {}
}  // namespace eng
