/*
 * Clears the framework services and the recorded panel calls, whose state outlives one test world,
 * and registers an empty module.
 */
#include "BaseWorld.h"

#include "ProbePanels.h"
#include "base/AudioSystem2D.h"
#include "base/MessageSystem.h"
#include "base/PrefabSystem.h"
#include "base/TimeSystem.h"
#include "base/UISystem.h"

namespace base_tests {

void BaseWorld::ClearServices() {
    namespace base = Vantrel::Base_Pastelle;
    base::UISystem::Clear();
    base::TimeSystem::Clear();
    base::PrefabSystem::Init();
    base::PrefabSystem::Clear();
    base::MessageSystem::Init();
    base::MessageSystem::Clear();
    base::AudioSystem2D::Clear();
    // Clear keeps the effects switch, so a test that turned it off would silence the next.
    base::AudioSystem2D::EnablePlayShot(true);
    PanelCalls().clear();
}

void BaseWorld::RegisterEmptyModule() { RegisterModule({}); }

}  // namespace base_tests
