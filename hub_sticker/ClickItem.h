#pragma once
// A picture item of the sticker game: a button that hands its picture to the level
// manager when tapped, as the card's background or as the sticker of one slot. All three
// fields are set in the template that holds the item. It plays no sound of its own: the
// panel that holds the button plays the click.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "hub_sticker/ChangeType.h"
#include "hub_sticker/StickerPartType.h"

namespace eng {
class Button;
}

namespace Vantrel::Base_Pastelle {

class ClickItem : public eng::Component {
public:
    eng::SpritePtr m_sp;  // the picture this item puts on the card
    ChangeType m_changedType = ChangeType::NONE;
    StickerPartType m_partType = StickerPartType::NONE;  // the slot a sticker item fills

    // Listens to the button of its own scene object.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    eng::Ref<eng::Button> m_button;
};

}  // namespace Vantrel::Base_Pastelle
