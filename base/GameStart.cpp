/*
 * Hands the game manager its opening action, deferred until the UI service has started.
 */
#include "base/GameStart.h"

#include "base/GameManager.h"
#include "base/UISystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Platform.h"

namespace Vantrel::Base_Pastelle {

void GameStart::Awake() {
    eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);
    GameManager& gm = GameManager::Instance();
    // An action already set is kept, so the panel is not queued twice.
    if (!gm.onFirst) gm.onFirst += [] { UISystem::PushUIPanel(START_PANEL_PATH); };
    eng::Objects::Destroy(Owner());
}

}  // namespace Vantrel::Base_Pastelle
