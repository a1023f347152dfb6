#pragma once
// The sticker game's first page: the player picks the card's background from the
// picture items (which act through their ClickItem), then goes on to the stickers.
#include <string>

#include "base/UIPanel.h"

namespace Vantrel::Base_Pastelle {

class BackgroundPanel : public UIPanel {
public:
    void AddCallbackToBtn(std::string btnName) override;

private:
    template <class> friend struct eng::Activator;
    BackgroundPanel(std::string path, UIPaneLLayerType layer, eng::Ref<eng::RectTransform> rect)
        : UIPanel(std::move(path), layer, std::move(rect)) {}
};

}  // namespace Vantrel::Base_Pastelle
