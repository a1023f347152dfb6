/*
 * Plays the finishing sound each time the panel is shown, and on the back button asks for an
 * advertisement, then pushes the start panel.
 */
#include "egg/EndPanel.h"

#include "ads/AdEmpty.h"
#include "basic/AudioSystem2D.h"
#include "basic/UISystem.h"
#include "egg/GLOBAL_BUSSINESS.h"

namespace Vantrel::Basic_Tovarin {

void EndPanel::Show() {
    UIPanel::Show();
    AudioSystem2D::PlayNormal(GLOBAL_BUSSINESS::AUDIO_FINISH, 0);
}

void EndPanel::AddCallbackToBtn(const std::string& btnName) {
    // Any other button name is ignored.
    if (btnName != "Button-BackToStart") return;
    Ads::AdEmpty::Instance()->ADShowNative();
    UISystem::PushUIPanel(GLOBAL_BUSSINESS::PREFAB_PANEL_START);
}

}  // namespace Vantrel::Basic_Tovarin
