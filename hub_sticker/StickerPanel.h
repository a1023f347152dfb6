#pragma once
// The sticker game's main page: four groups of sticker items behind four tabs, taking
// the last sticker back, and saving the card.
#include <string>
#include <vector>

#include "base/UIPanel.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Vantrel::Base_Pastelle {

class StickerPanel : public UIPanel {
public:
    // Finds the four group areas and shows the first.
    void InitData() override;
    void AddCallbackToBtn(std::string btnName) override;

    // The group areas "Empty_Select/Image_Bg/Empty_Number1" to "4", in that order.
    const std::vector<eng::Ref<eng::RectTransform>>& NumberAreas() const { return m_numberRectTrans; }

private:
    template <class> friend struct eng::Activator;
    StickerPanel(std::string path, UIPaneLLayerType layer, eng::Ref<eng::RectTransform> rect)
        : UIPanel(std::move(path), layer, std::move(rect)) {}

    std::vector<eng::Ref<eng::RectTransform>> m_numberRectTrans;
};

}  // namespace Vantrel::Base_Pastelle
