/*
 * Routes the background page's buttons to the level manager by name and asks for an ad on the two
 * page buttons.
 */
#include "hub_sticker/BackgroundPanel.h"

#include "ads/AdEmpty.h"
#include "base/AudioSystem2D.h"
#include "hub_sticker/GlobalBusiness.h"
#include "hub_sticker/LevelMgr.h"

namespace Vantrel::Base_Pastelle {

using Vantrel::Ads::AdEmpty;

void BackgroundPanel::AddCallbackToBtn(std::string btnName) {
    // A name that matches no branch, such as a picture item's, changes no panel and goes straight
    // on to the sound.
    if (btnName == "Button_Back") {
        LevelMgr::Instance()->OpenStartPanel();
    } else if (btnName == "Button_Background") {
        LevelMgr::Instance()->OpenBackgroundPanel();
        AdEmpty::Instance()->ADShowNative();
    } else if (btnName == "Button_Sticker") {
        AdEmpty::Instance()->ADShowNative();
        LevelMgr::Instance()->OpenStickerPanel();
    }
    // Every button clicks, the picture items too.
    AudioSystem2D::PlayShot(GLOBAL_BUSINESS::AUDIO_BUTTON_CLIP);
}

}  // namespace Vantrel::Base_Pastelle
