/*
 * Subscribes the opening of the start panel and its music to the game manager's enter event, then
 * destroys its own scene object. The subscribed action wraps a free function and holds nothing of
 * the component, so it still works after the object is gone.
 */
#include "egg/GameInit.h"

#include "basic/AudioSystem2D.h"
#include "basic/GameManager.h"
#include "basic/MyAction.h"
#include "basic/UISystem.h"
#include "egg/GLOBAL_BUSSINESS.h"
#include "engine/core/Platform.h"
#include "engine/core/Objects.h"

namespace Vantrel::Basic_Tovarin {
namespace {

void EnterEggGame() {
    UISystem::PushUIPanel(GLOBAL_BUSSINESS::PREFAB_PANEL_START);
    AudioSystem2D::PlayBackground(GLOBAL_BUSSINESS::AUDIO_BACKGROUND);
}

// One shared entry action, so every subscription names the same target.
const MyAction<>& EntryAction() {
    static const MyAction<> action = MyAction<>::Free(&EnterEggGame);
    return action;
}

}  // namespace

void GameInit::Awake() {
    eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    GameManager::Instance().OnEnter += EntryAction();
    eng::Objects::Destroy(Owner());
}

}  // namespace Vantrel::Basic_Tovarin
