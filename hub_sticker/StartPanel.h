#pragma once
// The hub's start menu: starts the background music on its first opening in a visit of
// the hub scene, keeps the screen in portrait, and offers the sticker game, the settings,
// the egg game, the privacy policy and signing out.
#include <string>

#include "base/UIPanel.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

namespace Vantrel::Base_Pastelle {

class StartPanel : public UIPanel {
public:
    void InitData() override;
    void Show() override;
    void AddCallbackToBtn(std::string btnName) override;
    // Shows the sign-out notice for one second of game time; asks nothing of the host.
    void HW_Logout();

private:
    template <class> friend struct eng::Activator;
    StartPanel(std::string path, UIPaneLLayerType layer, eng::Ref<eng::RectTransform> rect)
        : UIPanel(std::move(path), layer, std::move(rect)) {}

    static eng::Task HideAfterOneSecond(eng::Ref<eng::SceneObject> tip);

    eng::Ref<eng::SceneObject> image_logoutTip;
    // The panel object lives for one visit of the hub scene.
    bool firstShow = false;
};

}  // namespace Vantrel::Base_Pastelle
