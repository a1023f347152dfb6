#pragma once
// The colour panel, the first step of the egg game: on three pages, face, body and arms,
// the player taps one of eight colour buttons ("Btn-Item", "Btn-Item (1)" to
// "Btn-Item (7)") to colour that part of the egg. "Button-Next" past the last page opens
// the part panel, "Button-Last" before the first returns to the start panel. Every
// opening starts on the face page; the colours stay on the egg.
#include <array>
#include <cstdint>
#include <string>

#include "basic/UIPanel.h"
#include "egg/PartType.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Widgets.h"

namespace Vantrel::Basic_Tovarin {

class Game1Panel : public UIPanel {
public:
    void InitData() override;
    void Show() override;
    void AddCallbackToBtn(const std::string& btnName) override;

    int CurIndex() const { return m_curIndex; }
    int MaxIndex() const { return m_maxIndex; }
    PartType CurPartType() const { return m_curPartType; }

private:
    template <class> friend struct eng::Activator;
    Game1Panel(std::string path, UIPaneLLayerType layer, eng::Ref<eng::RectTransform> rect)
        : UIPanel(std::move(path), layer, std::move(rect)) {}

    void NextPage();
    void LastPage();
    void ShowPage(PartType type);

    // The kinds of the three pages, in page order.
    std::array<PartType, 3> PartTypeData{PartType::FACE, PartType::BODY, PartType::ARM};
    PartType m_curPartType = PartType::FACE;
    // The colour number of colour button k.
    std::array<std::int32_t, 8> PartColorData{0, 1, 2, 3, 4, 5, 6, 7};
    eng::Ref<eng::Text> Text_Title;
    int m_curIndex = 0;
    int m_maxIndex = 2;
};

}  // namespace Vantrel::Basic_Tovarin
