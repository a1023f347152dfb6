#pragma once
// The settings dialog over the start menu: a music switch, a sound-effects switch and a
// close button. The switches act on the audio service, which keeps their state; each
// opening shows that state (the effects switch outlives the hub scene, so a fresh
// dialog's picture alone could show it wrongly).
#include <string>

#include "base/UIPanel.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectables.h"

namespace Vantrel::Base_Pastelle {

class SettingPanel : public UIPanel {
public:
    ~SettingPanel() override;
    void InitData() override;
    void Show() override;
    void AddCallbackToBtn(std::string btnName) override;

private:
    template <class> friend struct eng::Activator;
    SettingPanel(std::string path, UIPaneLLayerType layer, eng::Ref<eng::RectTransform> rect)
        : UIPanel(std::move(path), layer, std::move(rect)) {}

    void Toggle_Music(bool isOn);
    void Toggle_Sound(bool isOn);

    // Kept so that the listeners come off again when the panel goes away before its scene.
    eng::Ref<eng::Toggle> m_musicToggle;
    eng::Ref<eng::Toggle> m_soundToggle;
};

}  // namespace Vantrel::Base_Pastelle
