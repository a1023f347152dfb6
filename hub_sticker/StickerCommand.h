#pragma once
// One undo record of the sticker game: which slot changed, what it showed before and
// what was put into it. The level manager's undo stack owns the records.
#include "engine/core/Resources.h"
#include "hub_sticker/StickerPartType.h"

namespace Vantrel::Base_Pastelle {

class StickerCommand {
public:
    StickerCommand(StickerPartType partType, eng::SpritePtr oldSp, eng::SpritePtr newSp)
        : m_stickerPartType(partType), m_oldSp(std::move(oldSp)), m_newSp(std::move(newSp)) {}

    StickerPartType m_stickerPartType;
    eng::SpritePtr m_oldSp;  // may be none: the slot was empty
    eng::SpritePtr m_newSp;
};

}  // namespace Vantrel::Base_Pastelle
