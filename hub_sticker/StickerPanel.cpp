/*
 * Drives the sticker page: collects the four group areas and turns button names into level manager
 * calls. The areas found in InitData are handed over again with each tab press, so InitData must
 * have run before a tab is used. Some buttons also ask for a native advertisement after their
 * action; going back and withdrawing do not.
 */
#include "hub_sticker/StickerPanel.h"

#include <array>

#include "ads/AdEmpty.h"
#include "base/AudioSystem2D.h"
#include "base/Helper.h"
#include "hub_sticker/GlobalBusiness.h"
#include "hub_sticker/LevelMgr.h"

namespace Vantrel::Base_Pastelle {

using Vantrel::Ads::AdEmpty;

namespace {
// The order counts: the area at index i belongs to the tab button at index i below.
constexpr std::array<const char*, 4> kAreaPaths{"Empty_Select/Image_Bg/Empty_Number1",
    "Empty_Select/Image_Bg/Empty_Number2", "Empty_Select/Image_Bg/Empty_Number3",
    "Empty_Select/Image_Bg/Empty_Number4"};
constexpr std::array<const char*, 4> kSelectButtons{
    "Button_Select1", "Button_Select2", "Button_Select3", "Button_Select4"};
}  // namespace

void StickerPanel::InitData() {
    // Emptied first, so that a second run still leaves four areas and not eight.
    m_numberRectTrans.clear();
    for (const char* path : kAreaPaths)
        m_numberRectTrans.push_back(Helper::FindChild<eng::RectTransform>(m_rectTran.TryGet(), path));
    LevelMgr::Instance()->ChangedToStickerArea(1, m_numberRectTrans);
}

void StickerPanel::AddCallbackToBtn(std::string btnName) {
    if (btnName == "Button_Back") {
        LevelMgr::Instance()->OpenBackgroundPanel();
    } else if (btnName == "Button_Background") {
        LevelMgr::Instance()->OpenBackgroundPanel();
        AdEmpty::Instance()->ADShowNative();
    } else if (btnName == "Button_Save") {
        LevelMgr::Instance()->SaveStickers();
        AdEmpty::Instance()->ADShowNative();
    } else if (btnName == "Button_Sticker") {
        LevelMgr::Instance()->OpenStickerPanel();
        AdEmpty::Instance()->ADShowNative();
    } else if (btnName == "Button_Withdraw") {
        LevelMgr::Instance()->WithdrawSticker();
    } else {
        // Areas are numbered from 1: "Button_Select3" matches at i = 2 and opens area 3. A name
        // that matches no tab changes nothing here and only gets the click sound below.
        for (size_t i = 0; i < kSelectButtons.size(); ++i)
            if (btnName == kSelectButtons[i]) {
                LevelMgr::Instance()->ChangedToStickerArea(static_cast<int>(i) + 1, m_numberRectTrans);
                AdEmpty::Instance()->ADShowNative();
                break;
            }
    }
    // Every button clicks, the sticker items too.
    AudioSystem2D::PlayShot(GLOBAL_BUSINESS::AUDIO_BUTTON_CLIP);
}

}  // namespace Vantrel::Base_Pastelle
