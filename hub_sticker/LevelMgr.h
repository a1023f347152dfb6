#pragma once
// The sticker game's controller in the hub scene. It applies picture picks to the card
// (a background renderer and up to seven sticker slot renderers, all set in the scene),
// keeps an undo stack of sticker changes, switches the sticker panel's groups and opens
// the game's panels on the Base panel stack.
//
// The card's state is nothing but the sprites of its renderers: a slot whose renderer has
// no sprite is empty.
#include <cstddef>
#include <stack>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "hub_sticker/ChangeType.h"
#include "hub_sticker/StickerCommand.h"
#include "hub_sticker/StickerPartType.h"

namespace Vantrel::Base_Pastelle {

class LevelMgr : public eng::Component {
public:
    // The live level manager of the loaded scenes, looked up again once the recorded one
    // has gone (a new visit of the hub scene); absent when there is none.
    static const eng::Ref<LevelMgr>& Instance();

    // Opens the settings dialog (true) or the start panel (false).
    void OpenSetting(bool open);
    // Opens the background panel and clears the card's stickers.
    void StartGame();
    void RestartGame();
    void OpenStartPanel();
    void OpenBackgroundPanel();
    // Opens the sticker panel and forgets the undo records; the stickers stay on the card.
    void OpenStickerPanel();
    // Shows the end panel; nothing is written to storage.
    void SaveStickers();
    // Puts the slot of the last sticker change back to what it showed before.
    void WithdrawSticker();
    // Applies a picture pick; picks that name nothing, or no picture, are ignored.
    void ClickItem(ChangeType changeType, StickerPartType partType, eng::SpritePtr sp);
    // Shows the area at `number` (counted from 1) and hides all the others.
    void ChangedToStickerArea(int number, const std::vector<eng::Ref<eng::RectTransform>>& rects);

    size_t UndoCount() const { return m_stickerPushStack.size(); }

    // Element k-1 draws sticker slot k.
    std::vector<eng::Ref<eng::SpriteRenderer>> m_splitRenderers;
    // Draws the card's background.
    eng::Ref<eng::SpriteRenderer> m_spriteBackground;

    // A second level manager gives way to the one the lookup finds.
    void Start() override;

private:
    void ChangedToBlackground(eng::SpritePtr sp);
    void ChangedToStickerPart(StickerPartType partType, eng::SpritePtr newSp);
    void ClearStickersSp();
    void InitData() {}
    eng::SpriteRenderer* SlotRenderer(StickerPartType partType) const;

    static inline eng::Ref<LevelMgr> m_instance;
    std::stack<StickerCommand> m_stickerPushStack;
};

}  // namespace Vantrel::Base_Pastelle
