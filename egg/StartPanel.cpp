/*
 * Turns the main camera off when shown and on again at any button press, before the button's own
 * action, so both ways out leave it on.
 */
#include "egg/StartPanel.h"

#include "basic/UISystem.h"
#include "egg/GLOBAL_BUSSINESS.h"
#include "egg/MainCameraSwitch.h"
#include "egg/ReturnToHub.h"

using namespace Vantrel::Basic_Tovarin;

void StartPanel::Show() {
    UIPanel::Show();
    SetMainCameraOn(false);
}

void StartPanel::AddCallbackToBtn(const std::string& btnName) {
    SetMainCameraOn(true);
    if (btnName == "Button-StartGame") {
        UISystem::PushUIPanel(GLOBAL_BUSSINESS::PREFAB_PANEL_GAME1);
    } else if (btnName == "Button-BackToStart") {
        ReturnToHub();
    }
}
