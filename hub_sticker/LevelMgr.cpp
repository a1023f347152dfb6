/*
 * Applies picture picks to the card's renderers and moves between the game's panels by pushing
 * their template paths on UISystem. A pick enters through ClickItem, which routes it to the
 * background or to a slot; slot changes also push a StickerCommand, which WithdrawSticker later
 * pops. Slot numbers become renderers in SlotRenderer, and callers must expect null from it.
 */
#include "hub_sticker/LevelMgr.h"

#include "base/UISystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Log.h"
#include "hub_sticker/GlobalBusiness.h"

namespace Vantrel::Base_Pastelle {

const eng::Ref<LevelMgr>& LevelMgr::Instance() {
    // The owner is tested too, so a recorded manager whose scene object has died is replaced. When
    // the search finds nothing, the reference stays empty and the next call searches again.
    if (!m_instance || !m_instance->Owner().IsAlive()) {
        LevelMgr* found = eng::Objects::FindFirst<LevelMgr>();
        m_instance = found ? found->SelfRef<LevelMgr>() : eng::Ref<LevelMgr>();
    }
    return m_instance;
}

void LevelMgr::Start() {
    const eng::Ref<LevelMgr>& kept = Instance();
    // This destroys the duplicate's whole scene object, including any other components on it.
    if (kept && kept.TryGet() != this) eng::Objects::Destroy(Owner());
}

void LevelMgr::OpenSetting(bool open) {
    UISystem::PushUIPanel(open ? GLOBAL_BUSINESS::PANEL_SETTING : GLOBAL_BUSINESS::PANEL_START);
}

void LevelMgr::StartGame() {
    UISystem::PushUIPanel(GLOBAL_BUSINESS::PANEL_BACKGROUND);
    // The undo records go with the stickers; otherwise a withdrawal could bring back a picture
    // from the previous card.
    ClearStickersSp();
}

void LevelMgr::RestartGame() { StartGame(); }

void LevelMgr::OpenStartPanel() { UISystem::PushUIPanel(GLOBAL_BUSINESS::PANEL_START); }

void LevelMgr::OpenBackgroundPanel() { UISystem::PushUIPanel(GLOBAL_BUSINESS::PANEL_BACKGROUND); }

void LevelMgr::OpenStickerPanel() {
    UISystem::PushUIPanel(GLOBAL_BUSINESS::PANEL_STICKER);
    m_stickerPushStack = {};
}

void LevelMgr::SaveStickers() { UISystem::PushUIPanel(GLOBAL_BUSINESS::PANEL_END); }

void LevelMgr::WithdrawSticker() {
    if (m_stickerPushStack.empty()) return;
    // The record is moved out before pop destroys it. After A and then B in an empty slot, the
    // first withdrawal shows A and the second empties the slot.
    StickerCommand last = std::move(m_stickerPushStack.top());
    m_stickerPushStack.pop();
    if (eng::SpriteRenderer* slot = SlotRenderer(last.m_stickerPartType)) slot->SetSprite(last.m_oldSp);
}

void LevelMgr::ClickItem(ChangeType changeType, StickerPartType partType, eng::SpritePtr sp) {
    // A background pick may leave the slot at NONE. A pick with a slot but change type NONE passes
    // this test, yet matches neither branch below.
    if ((changeType == ChangeType::NONE && partType == StickerPartType::NONE) || !sp) return;
    if (changeType == ChangeType::STICKER) ChangedToStickerPart(partType, std::move(sp));
    else if (changeType == ChangeType::BACKGROND) ChangedToBlackground(std::move(sp));
}

void LevelMgr::ChangedToStickerArea(int number, const std::vector<eng::Ref<eng::RectTransform>>& rects) {
    // With number 2, only rects[1] is shown; 0 or a number past the end hides them all. Widening
    // first keeps the subtraction from overflowing.
    for (size_t i = 0; i < rects.size(); ++i)
        if (eng::RectTransform* rect = rects[i].TryGet())
            rect->Owner().SetActive(static_cast<long long>(i) == static_cast<long long>(number) - 1);
}

void LevelMgr::ChangedToBlackground(eng::SpritePtr sp) {
    eng::SpriteRenderer* background = m_spriteBackground.TryGet();
    if (!background) return;
    background->SetSprite(sp);
    eng::Log::Info("更换背景图片:" + sp->Name());
}

void LevelMgr::ChangedToStickerPart(StickerPartType partType, eng::SpritePtr newSp) {
    // A sticker item that names no slot, or a slot the card has no renderer for, is a
    // content mistake: the pick changes nothing and leaves nothing to withdraw.
    eng::SpriteRenderer* slot = SlotRenderer(partType);
    if (!slot) return;
    // The old picture must be read before it is replaced. For an empty slot it is null, and
    // withdrawing then empties the slot again.
    eng::SpritePtr oldSp = slot->GetSprite();
    slot->SetSprite(newSp);
    m_stickerPushStack.emplace(partType, std::move(oldSp), std::move(newSp));
}

void LevelMgr::ClearStickersSp() {
    for (auto& slot : m_splitRenderers)
        if (slot) slot->SetSprite(nullptr);
    m_stickerPushStack = {};
}

eng::SpriteRenderer* LevelMgr::SlotRenderer(StickerPartType partType) const {
    auto k = static_cast<long long>(partType);
    // With seven renderers, slot 7 maps to index 6 and slot 8 gives null. The range is checked
    // before the cast to size_t, where a negative index would wrap.
    if (k < 1 || k > static_cast<long long>(m_splitRenderers.size())) return nullptr;
    return m_splitRenderers[static_cast<size_t>(k - 1)].TryGet();
}

}  // namespace Vantrel::Base_Pastelle
