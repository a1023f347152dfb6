#pragma once
// The sticker game's end screen, shown after saving the card: back to the stickers, or
// a new card.
#include <string>

#include "base/UIPanel.h"

namespace Vantrel::Base_Pastelle {

class EndPanel : public UIPanel {
public:
    void AddCallbackToBtn(std::string btnName) override;

private:
    template <class> friend struct eng::Activator;
    EndPanel(std::string path, UIPaneLLayerType layer, eng::Ref<eng::RectTransform> rect)
        : UIPanel(std::move(path), layer, std::move(rect)) {}
};

}  // namespace Vantrel::Base_Pastelle
