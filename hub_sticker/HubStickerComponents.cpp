/*
 * Ties the text keys used in scene and template files to the public members of the level manager
 * and the picture items, so that content can set them by name.
 */
#include "hub_sticker/HubStickerComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "hub_sticker/ClickItem.h"
#include "hub_sticker/LevelMgr.h"

namespace Vantrel::Base_Pastelle {

void RegisterHubStickerComponents() {
    // splitRenderers: the slot renderers in slot order, "Card/Slot1;Card/Slot2;...".
    eng::ComponentRegistry::Register<LevelMgr>("LevelMgr")
        .Field("splitRenderers", &LevelMgr::m_splitRenderers)
        .Field("spriteBackground", &LevelMgr::m_spriteBackground);
    // Enumerators are listed by hand: a new slot or change type needs its name added here as well
    // as in the enum. Renaming a string would break the content that uses it.
    eng::ComponentRegistry::Register<ClickItem>("ClickItem")
        .Field("sprite", &ClickItem::m_sp)
        .Enum("changeType", &ClickItem::m_changedType,
            {{"NONE", ChangeType::NONE}, {"BACKGROND", ChangeType::BACKGROND}, {"STICKER", ChangeType::STICKER}})
        .Enum("partType", &ClickItem::m_partType,
            {{"NONE", StickerPartType::NONE}, {"ONE", StickerPartType::ONE}, {"TWO", StickerPartType::TWO},
                {"THREE", StickerPartType::THREE}, {"FOUR", StickerPartType::FOUR}, {"FIVE", StickerPartType::FIVE},
                {"SIX", StickerPartType::SIX}, {"SEVEN", StickerPartType::SEVEN}});
}

}  // namespace Vantrel::Base_Pastelle
