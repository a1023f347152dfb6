/*
 * Sends the end screen's two buttons to the level manager and plays the click for every button
 * name, known here or not.
 */
#include "hub_sticker/EndPanel.h"

#include "base/AudioSystem2D.h"
#include "hub_sticker/GlobalBusiness.h"
#include "hub_sticker/LevelMgr.h"

namespace Vantrel::Base_Pastelle {

void EndPanel::AddCallbackToBtn(std::string btnName) {
    if (btnName == "Button_Back") LevelMgr::Instance()->OpenStickerPanel();
    else if (btnName == "Button_RestartGame") LevelMgr::Instance()->RestartGame();
    AudioSystem2D::PlayShot(GLOBAL_BUSINESS::AUDIO_BUTTON_CLIP);
}

}  // namespace Vantrel::Base_Pastelle
