#pragma once
// The egg game's start panel: "Button-StartGame" opens the colour panel,
// "Button-BackToStart" leaves the egg game for the menu scene in portrait. The main
// camera (which draws the egg) is off while the panel shows, until a button is pressed.
//
// It lies in the global namespace, apart from the menu's start panel of the other
// framework.
#include <string>

#include "basic/UIPanel.h"
#include "engine/core/Reflection.h"

class StartPanel : public Vantrel::Basic_Tovarin::UIPanel {
public:
    void Show() override;
    void AddCallbackToBtn(const std::string& btnName) override;

private:
    template <class> friend struct eng::Activator;
    StartPanel(std::string path, Vantrel::Basic_Tovarin::UIPaneLLayerType layer, eng::Ref<eng::RectTransform> rect)
        : UIPanel(std::move(path), layer, std::move(rect)) {}
};
