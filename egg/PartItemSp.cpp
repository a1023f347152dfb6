/*
 * Both setters go through one routine that loads a sprite by path and gives it to the renderer;
 * they differ in the line they log. The constructor uses SetSprite, so it logs too.
 */
#include "egg/PartItemSp.h"

#include "basic/ResourceSystem.h"
#include "engine/core/Log.h"

namespace Vantrel::Basic_Tovarin {

PartItemSp::PartItemSp(eng::Ref<eng::SpriteRenderer> sr, PartType type, const std::optional<std::string>& spPath)
    : m_sr(std::move(sr)), m_partType(type) {
    SetSprite(spPath);
}

void PartItemSp::SetSprite(const std::optional<std::string>& spPath) {
    ShowSprite(spPath);
    eng::Log::Info("SetSprite() spPath=" + spPath.value_or(""));
}

void PartItemSp::SetColor(const std::optional<std::string>& spPath) {
    ShowSprite(spPath);
    eng::Log::Info("SetColor() spPath=" + spPath.value_or(""));
}

void PartItemSp::ShowSprite(const std::optional<std::string>& spPath) {
    // The optional is tested before it is dereferenced, and no load is attempted for an empty
    // path.
    if (!spPath || spPath->empty()) {
        m_sr->SetSprite(nullptr);
        return;
    }
    m_sr->SetSprite(ResourceSystem::LoadAsset<eng::Sprite>(*spPath));
}

}  // namespace Vantrel::Basic_Tovarin
