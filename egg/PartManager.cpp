/*
 * Loads the catalogue into rows grouped by kind, and uses them to swap sprites on the egg's parts.
 * The parts exist only after SetDefaultMainEggGo; until then both change methods do nothing.
 * Pictures are chosen by Number and colours by ColorNumber, from the same rows.
 */
#include "egg/PartManager.h"

#include <stdexcept>

#include "basic/TextSystem.h"
#include "egg/GLOBAL_BUSSINESS.h"
#include "egg/MainEgg.h"
#include "engine/core/Log.h"

namespace Vantrel::Basic_Tovarin {
namespace {

// The dressing every visit starts from; the hat and the coat have none.
std::vector<PartData> BuiltInDefaults() {
    // These rows are fixed here and not taken from the catalogue. Their order is free, since
    // MainEgg looks them up by kind.
    return {
        {PartType::ARM, 0, "ORI-Tovarin/Sprite/手臂/手-0", 0},
        {PartType::FACE, 0, "ORI-Tovarin/Sprite/脸/脸-0", 0},
        {PartType::BODY, 0, "ORI-Tovarin/Sprite/身体/身体-0", 0},
        {PartType::EMOJI, 0, "ORI-Tovarin/Sprite/表情/表情-0", 0},
        {PartType::FOOT, 0, "ORI-Tovarin/Sprite/鞋/鞋-0", 0},
    };
}

}  // namespace

void PartManager::LoadPartDataFile() {
    auto file = TextSystem::ReadFromResourcesPath<PartDataFile>(GLOBAL_BUSSINESS::TEXT_PARTDATAFILE);
    if (!file) throw std::runtime_error("PartDataFile is error!");
    m_partDataFile = std::move(*file);
    // Cleared first, so that a second load does not append the same rows again.
    m_partDataDic.clear();
    for (const PartData& row : m_partDataFile->PartDataList) m_partDataDic[row.Type].push_back(row);
}

const std::vector<PartData>& PartManager::GetPartDatas(PartType Type) const {
    auto it = m_partDataDic.find(Type);
    if (it == m_partDataDic.end()) throw std::out_of_range("GetPartDatas() is error! PartType=" + PartTypeName(Type));
    return it->second;
}

void PartManager::SetDefaultMainEggGo(MainEgg& egg) {
    m_mainEgg = egg.SelfRef<MainEgg>();
    // The defaults must be set before the next line passes them to the egg.
    m_deafultPartDatas = BuiltInDefaults();
    m_partItemSpList = egg.DeafultPartItems(m_deafultPartDatas);
}

void PartManager::ChangedPartSp(PartType type, int number) {
    // Before the default dressing there are no parts to change.
    if (!m_partItemSpList) return;
    auto rows = m_partDataDic.find(type);
    for (PartItemSp& part : *m_partItemSpList) {
        if (part.Type() != type) continue;
        const PartData* match = nullptr;
        if (rows != m_partDataDic.end())
            for (const PartData& row : rows->second)
                if (row.Number == number) {
                    // The pointer goes into m_partDataDic, which does not change during this call.
                    // With several rows of the same Number the first in file order wins.
                    match = &row;
                    break;
                }
        if (match) {
            part.SetSprite(match->SpriteLoadPath);
            return;
        }
        eng::Log::Error("不存在=" + PartTypeName(type));
    }
}

// Works like ChangedPartSp but compares ColorNumber: BODY with colour 3 shows the first BODY row
// whose ColorNumber is 3.
void PartManager::ChangedPartColor(PartType type, int colorNumber) {
    if (!m_partItemSpList) return;
    auto rows = m_partDataDic.find(type);
    if (rows == m_partDataDic.end()) return;
    for (PartItemSp& part : *m_partItemSpList) {
        if (part.Type() != type) continue;
        for (const PartData& row : rows->second)
            if (row.ColorNumber == colorNumber) {
                part.SetColor(row.SpriteLoadPath);
                return;
            }
    }
}

}  // namespace Vantrel::Basic_Tovarin
