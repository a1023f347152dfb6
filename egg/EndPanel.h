#pragma once
// The egg game's end panel: every opening plays the award sound; "Button-BackToStart"
// asks for a native advertisement and returns to the start panel, the egg still dressed.
#include <string>

#include "basic/UIPanel.h"
#include "engine/core/Reflection.h"

namespace Vantrel::Basic_Tovarin {

class EndPanel : public UIPanel {
public:
    void InitData() override {}
    void Show() override;
    void AddCallbackToBtn(const std::string& btnName) override;

private:
    template <class> friend struct eng::Activator;
    EndPanel(std::string path, UIPaneLLayerType layer, eng::Ref<eng::RectTransform> rect)
        : UIPanel(std::move(path), layer, std::move(rect)) {}
};

}  // namespace Vantrel::Basic_Tovarin
