/*
 * Links the dialog's two switches with the audio service in both directions. Setup finds the
 * toggles and subscribes to them, each showing copies the service's state into them, and a flip by
 * the player goes back to the service through the two handlers. The destructor takes the handlers
 * off, since a toggle that outlives the panel would otherwise call into a destroyed object.
 */
#include "hub_sticker/SettingPanel.h"

#include "base/AudioSystem2D.h"
#include "base/Helper.h"
#include "hub_sticker/GlobalBusiness.h"
#include "hub_sticker/LevelMgr.h"

namespace Vantrel::Base_Pastelle {

SettingPanel::~SettingPanel() {
    // A toggle is still empty here if InitData never got as far as finding it.
    if (m_musicToggle) m_musicToggle->onValueChanged -= eng::Callback<bool>::Member(this, &SettingPanel::Toggle_Music);
    if (m_soundToggle) m_soundToggle->onValueChanged -= eng::Callback<bool>::Member(this, &SettingPanel::Toggle_Sound);
}

void SettingPanel::InitData() {
    m_musicToggle = Helper::FindChild<eng::Toggle>(m_rectTran.TryGet(), "Image_Bg/Toggle_Music");
    m_musicToggle->onValueChanged += eng::Callback<bool>::Member(this, &SettingPanel::Toggle_Music);
    m_soundToggle = Helper::FindChild<eng::Toggle>(m_rectTran.TryGet(), "Image_Bg/Toggle_Sound");
    m_soundToggle->onValueChanged += eng::Callback<bool>::Member(this, &SettingPanel::Toggle_Sound);
}

void SettingPanel::Show() {
    UIPanel::Show();
    // Without notification: showing the state must not act on it.
    const auto& music = AudioSystem2D::BackgroundSource();
    // The switch is the inverse of the pause: a paused source shows as off. With no background
    // source the switch keeps the picture it had.
    if (m_musicToggle && music) m_musicToggle->SetIsOnWithoutNotify(!music->IsPaused());
    if (m_soundToggle) m_soundToggle->SetIsOnWithoutNotify(AudioSystem2D::CanPlayShot());
}

void SettingPanel::Toggle_Music(bool isOn) { AudioSystem2D::EnablePlayBackground(isOn); }

void SettingPanel::Toggle_Sound(bool isOn) { AudioSystem2D::EnablePlayShot(isOn); }

void SettingPanel::AddCallbackToBtn(std::string btnName) {
    if (btnName == "Button_Close") LevelMgr::Instance()->OpenStartPanel();
    AudioSystem2D::PlayShot(GLOBAL_BUSINESS::AUDIO_BUTTON_CLIP);
}

}  // namespace Vantrel::Base_Pastelle
